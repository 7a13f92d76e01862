/*
 * Expands the implementation macro once for each class of the header, list classes included, with
 * the same second argument throughout. A class added to the header needs its own line here.
 */
#include "tests/wspolne/KlasyTestowe.h"

namespace kw::testy {

KW_KLASA_IMPL(TPodobiekt, "KlasyTestowe")
KW_KLASA_IMPL(TTestowy, "KlasyTestowe")
KW_KLASA_IMPL(TTestowyPochodny, "KlasyTestowe")
KW_KLASA_IMPL(TInnyTestowy, "KlasyTestowe")
KW_KLASA_IMPL(TZlaKlasa, "KlasyTestowe")
KW_KLASA_IMPL(TZListamiWartosci, "KlasyTestowe")
KW_KLASA_IMPL(TDzieckoITS, "KlasyTestowe")
KW_KLASA_IMPL(TKorzenTS, "KlasyTestowe")
KW_KLASA_IMPL(TElement, "KlasyTestowe")
KW_KLASA_IMPL(TElementPochodny, "KlasyTestowe")
KW_KLASA_IMPL(TListaElementow, "KlasyTestowe")
KW_KLASA_IMPL(TListaPochodnych, "KlasyTestowe")
KW_KLASA_IMPL(TListaInnych, "KlasyTestowe")
KW_KLASA_IMPL(TZListamiObiektow, "KlasyTestowe")

} // namespace kw::testy

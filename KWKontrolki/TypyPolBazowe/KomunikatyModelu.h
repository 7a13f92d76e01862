// The object model's message texts, each defined once. "%1", "%2" ... are the
// places of the arguments (QString::arg); "\r" is the CR line break of the
// library's messages.
#pragma once

namespace kw::KomunikatyModelu {

// Fields.
inline constexpr char BledneWywolanie[] = "Błędne wywołanie %1.%2";
inline constexpr char BlednyTypVariant[] = "%1: Błędny typ Variant = %2";
inline constexpr char WartoscPozaZakresem[] = "%1: wartość poza zakresem = %2";
inline constexpr char NiepoprawnaLiczba[] = "'%1' nie jest poprawną liczbą zmiennoprzecinkową";
inline constexpr char NiepoprawnaData[] = "'%1' nie jest poprawną datą";
inline constexpr char BlednaWartoscCardinal[] = "błędna wartość Cardinal: %1";
inline constexpr char BlednyTypParametru[] = "błędny typ parametru: %1";
inline constexpr char PorownanieBezDanych[] = "Błąd porównania w %1.%2:\rbrak danych do porównania";
inline constexpr char PorownanieInnegoTypu[] = "Błąd porównania w %1.%2:\rporównywane dane są typu %3";
inline constexpr char KopiowanieBezDanych[] = "Błąd kopiowania w %1:\rbrak danych do skopiowania";
inline constexpr char KopiowanieInnegoTypu[] = "Błąd kopiowania w %1:\rźródło danych jest typu %2";
inline constexpr char BrakFunkcjiEdycji[] = "Brak funkcji edycji typu %1";
inline constexpr char AssertionFailure[] = "Assertion failure";
inline constexpr char AbstractError[] = "Abstract Error";
// The first letters of these are the text forms of a Boolean field.
inline constexpr char Tak[] = "Tak";
inline constexpr char Nie[] = "Nie";

// Objects.
inline constexpr char BledneUzycieMetody[] = "błędne użycie metody";
inline constexpr char BlednyNrPola[] = "%1: Błędny nr pola = %2 w %3";
inline constexpr char BlednyNrLinii[] = "%1: Błędny nr linii = %2 w polu %3";
inline constexpr char BlednaWartoscBoolean[] = "błędna wartość boolean = %1";
inline constexpr char BlednePodpole[] = "%1: Błędne podpole = \"%2\"";
inline constexpr char BlednyTypIndeksu[] = "%1: Błędny typ indeksu";
inline constexpr char BlednyTypWartosci[] = "%1: Błędny typ wartości %2";
inline constexpr char InicjalizacjaZrodloTypu[] = "Błąd inicjalizacji w %1:\rźródło danych jest typu %2";
inline constexpr char InicjalizacjaWartoscTypu[] =
    "Błąd inicjalizacji w %1:\rpróba wpisania wartości typu %2 do pola %3";
inline constexpr char BlednaSciezka[] = "%1: Błędna ścieżka : %2";
inline constexpr char BlednyTypPola[] = "%1: Błędny typ pola %2";
inline constexpr char BlednaKlasa[] = "%1.%2: błędna klasa %3";
inline constexpr char WyjatekZwolnijReferencje[] = "Wyjątek w ZwolnijReferencje w %1.Destroy (%2): %3";
inline constexpr char WyjatekZerujDane[] = "Wyjątek w ZerujDane w %1.Destroy (%2): %3";
inline constexpr char BladBlokady[] = "%1 -> %2";

// Class registry.
inline constexpr char NieznanyTypPola[] = "%1: nieznany typ pola %2";
inline constexpr char BladOpisuKlasy[] = "Błąd generowania opisu klasy %1 dla pola %2: %3";
inline constexpr char BrakInterfejsu[] = "Brak interfejsu %1";

// Tokenisers and readers of the text forms.
inline constexpr char BladParsera[] = "%1 w linii %2 na pozycji %3";
inline constexpr char SpodziewanyIdentyfikator[] = "Spodziewany identyfikator";
inline constexpr char SpodziewanyTekst[] = "Spodziewany tekst";
inline constexpr char SpodziewanaLiczbaCalkowita[] = "Spodziewana liczba całkowita";
inline constexpr char SpodziewanaLiczbaUlamkowa[] = "Spodziewana liczba ułamkowa";
// "%2" is ZnakDrukowalny for a printable character, else empty.
inline constexpr char SpodziewanyZnak[] = "Spodziewany znak #%1%2";
inline constexpr char ZnakDrukowalny[] = " ('%1')";
inline constexpr char SpodziewanySymbol[] = "Spodziewany symbol %1";
inline constexpr char NieprawidlowaStalaTekstowa[] = "Nieprawidłowa stała tekstowa";
inline constexpr char NieprawidlowaWartoscBinarna[] = "Nieprawidłowa wartość binarna";
inline constexpr char NieoczekiwanyKoniecPliku[] = "Nieoczekiwany koniec pliku";
inline constexpr char ObcyTyp[] = "Obcy typ %1, spodziewany %2";
inline constexpr char PrzekroczonaPojemnoscString[] = "przekroczono pojemność formatu: string (%1)";

} // namespace kw::KomunikatyModelu

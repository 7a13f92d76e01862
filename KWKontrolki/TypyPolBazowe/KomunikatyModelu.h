// The object model's message texts, each defined once. "%1", "%2" ... are the
// places of the arguments (QString::arg); "\r" is the CR line break of the
// library's messages.
#pragma once

namespace kw::KomunikatyModelu {

// Fields.
inline constexpr char BledneWywolanie[] = "Błędne wywołanie %1.%2";
inline constexpr char BlednyTypVariant[] = "%1: Błędny typ Variant = %2";
// Both places are filled at run time, so a changed wording has to keep "%1" and "%2"; QString::arg
// goes by the number and not by the position, and the two may swap places in the sentence.
inline constexpr char WartoscPozaZakresem[] = "%1: wartość poza zakresem = %2";
// The apostrophes mark where the inserted text begins and ends, so an empty text or one with a
// trailing space still shows: an empty one reads "'' nie jest poprawną liczbą zmiennoprzecinkową".
inline constexpr char NiepoprawnaLiczba[] = "'%1' nie jest poprawną liczbą zmiennoprzecinkową";
inline constexpr char NiepoprawnaData[] = "'%1' nie jest poprawną datą";
inline constexpr char BlednaWartoscCardinal[] = "błędna wartość Cardinal: %1";
// BladTypuParametru puts the element's kind here as a decimal number, not as a name; every typed
// reading in KonwersjeParam.cpp that refuses a kind or a value ends in this text.
inline constexpr char BlednyTypParametru[] = "błędny typ parametru: %1";
inline constexpr char PorownanieBezDanych[] = "Błąd porównania w %1.%2:\rbrak danych do porównania";
inline constexpr char PorownanieInnegoTypu[] = "Błąd porównania w %1.%2:\rporównywane dane są typu %3";
// Raised when KopiujDanePol, KopiujDaneOprocz or KopiujDaneKlas gets a null source; "%1" is the
// class of the target, the only object there is to name.
inline constexpr char KopiowanieBezDanych[] = "Błąd kopiowania w %1:\rbrak danych do skopiowania";
// "%1" is the target's class and "%2" the source's. KopiujDaneOprocz raises it for unrelated
// classes, KopiujDaneKlas for a source that is no TObiekt.
inline constexpr char KopiowanieInnegoTypu[] = "Błąd kopiowania w %1:\rźródło danych jest typu %2";
inline constexpr char BrakFunkcjiEdycji[] = "Brak funkcji edycji typu %1";
// Has no place for an argument, so it is used as it stands; QString::arg on a text without places
// changes nothing and only logs a warning.
inline constexpr char AssertionFailure[] = "Assertion failure";
inline constexpr char AbstractError[] = "Abstract Error";
// The first letters of these are the text forms of a Boolean field.
inline constexpr char Tak[] = "Tak";
// Has to begin with another letter than Tak, since the first letter alone tells the two values
// apart: "T" against "N".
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

// Value lists.
inline constexpr char PilZmianaPojemnosci[] = "PIL: Błąd zmiany pojemn. %1 (rozmiar = %2)";
inline constexpr char PilZapisPozycji[] = "PIL: Błąd zapisu poz. %1 (rozmiar = %2)";
inline constexpr char PilUsunieciePozycji[] = "PIL: Błąd usuniecia poz. %1 (rozmiar = %2)";
inline constexpr char PilPowtorzonyMinus[] = "PIL: powtórzony minus";
inline constexpr char PilMinusWSrodku[] = "minus w środku liczby";
inline constexpr char PilObcyZnak[] = "obcy znak";
// A number too large for the list's values: rejected, never wrapped.
inline constexpr char PilLiczbaPozaZakresem[] = "PIL: liczba poza zakresem";

// Lists.
inline constexpr char BladPojemnosciListy[] = "Błąd zmiany pojemności listy";
inline constexpr char DodanoPustyObiekt[] = "%1: dodano pusty obiekt!";
inline constexpr char PrzenoszenieBezDanych[] = "Błąd przenoszenia w %1.%2:\rbrak danych do przeniesienia";
inline constexpr char PrzenoszenieZrodloTypu[] = "Błąd przenoszenia w %1.%2:\rźródło danych jest typu %3";
inline constexpr char PrzenoszenieBlednyIndeks[] = "Błąd przenoszenia w %1.%2:\rbłędny indeks = %3";
inline constexpr char PrzenoszenieObiektuTypu[] =
    "Błąd przenoszenia w %1.%2:\rpróba przeniesienia obiektu typu %3 z %4";
inline constexpr char DopisywanieObiektuTypu[] =
    "Błąd dopisywania w %1.%2:\rpróba dopisania obiektu typu %3 z %4";
inline constexpr char KopiowanieNieTObiekt[] =
    "Błąd kopiowania w %1:\rtyp %2 lub %3 nie dziedziczy po TObiekt";
inline constexpr char KopiowanieNiezgodneTypy[] = "Błąd kopiowania w %1:\rniezgodne typy danych %2 i %3";
inline constexpr char BrakWyrownaniaDoListy[] = "Brak wyrównania do listy w %1";
// The abbreviation suits any count, so no Polish plural form has to be chosen: 1 gives "1 elem.",
// 5 gives "5 elem.".
inline constexpr char OpisListy[] = "%1 elem.";
inline constexpr char BrakFunkcjiPorownujacej[] = "brak funkcji porównującej";

// Operations on chosen fields.
inline constexpr char PrzepisanieRoznaLiczbaPol[] = "Błąd przepisania w %1:\rróżna liczba pól";
// PrzepiszDane raises it for a null source, but only after the lengths of the two field lists have
// been found equal, so a call wrong in both ways reports the lengths.
inline constexpr char PrzepisanieBezDanych[] = "Błąd przepisania w %1:\rbrak danych do przepisania";
// For a source field given by number when the source object is no TObiekt and so has no numbered
// fields; number -1, the whole object, does not lead here.
inline constexpr char PrzepisanieZrodloTypu[] = "Błąd przepisania w %1:\rźródło danych jest typu %2";
// "%2" is the class of the source field and "%3" that of the target field. It reports the integer
// pairs refused by OdmowaPrzepisania, for instance an Int64 field into an Integer one.
inline constexpr char PrzepisaniePolaTypu[] = "Błąd przepisania w %1:\rpróba przepisania pola typu %2 do %3";
inline constexpr char WpiecieRoznaLiczbaPol[] = "Błąd JakoStringPoWpieciu w %1:\rróżna liczba pól";
// The places are class, method, class of the source object or "nil", source field number, target
// field number and reason. A null source with fields 3 and 5 ends in "(nil,3,5) - pole źródłowe
// nie istnieje".
inline constexpr char BledneParametryPol[] = "Błędne parametry %1.%2 (%3,%4,%5) - %6";
// The shorter form, for the PrzepnijLubKopiuj that takes a list of fields: it has no single pair
// of field numbers to show.
inline constexpr char BledneParametry[] = "Błędne parametry %1.%2 - %3";
// A reason for the last place of BledneParametryPol: the target number is below -1 or the target's
// class has no field of that number.
inline constexpr char PoleDoceloweNieIstnieje[] = "pole docelowe nie istnieje";
// Given when a whole object, source number -1, is to go into a field whose class does not descend
// from TObiekt.
inline constexpr char PoleDoceloweNieObiekt[] = "pole docelowe nie dziedziczy po TObiekt";
// Stands both for a source number the source's class does not have and for a null source object.
inline constexpr char PoleZrodloweNieIstnieje[] = "pole źródłowe nie istnieje";
// The reverse of PoleDoceloweNieObiekt: a single field is to become the contents of the whole
// target, number -1, but is no TObiekt itself.
inline constexpr char PoleZrodloweNieObiekt[] = "pole źródłowe nie dziedziczy po TObiekt";
// Moving between an object and one inside it would free what is being moved.
inline constexpr char ZrodloICelWJednymDrzewie[] = "źródło i cel w jednym drzewie obiektów";

// CSV files of lists.
inline constexpr char BladUtworzeniaPliku[] = "Błąd utworzenia pliku";
inline constexpr char BladZapisuPliku[] = "Błąd zapisu pliku %1:\r%2";
inline constexpr char BladOtwarciaPliku[] = "Błąd otwarcia pliku %1:\r%2";
inline constexpr char BladOdczytuPliku[] = "Błąd odczytu pliku %1:\r%2";
inline constexpr char BlednaWartoscIndeksu[] = "%1: Błędna wartość indeksu = %2";
inline constexpr char BladPolaCSV[] = "pole %1: %2";
inline constexpr char BladLiniiCSV[] = "Linia %1: %2";
// More data than a reader takes in at once.
inline constexpr char CSVZaDuzo[] = "dane CSV przekraczają %1 B";

// Class registry.
inline constexpr char NieznanyTypPola[] = "%1: nieznany typ pola %2";
inline constexpr char BladOpisuKlasy[] = "Błąd generowania opisu klasy %1 dla pola %2: %3";
inline constexpr char BrakInterfejsu[] = "Brak interfejsu %1";

// Parameter arrays and the memory tracer.
inline constexpr char SetIleParam[] = "%1.SetIleParam";
inline constexpr char WrongParam[] = "%1: wrong param";
inline constexpr char ObiektJuzIstnieje[] = "Obiekt %1 już istnieje";
inline constexpr char ObiektNieIstnieje[] = "Obiekt %1 nie istnieje";
inline constexpr char WykrytoUszkodzenia[] = "Wykryto uszkodzenia w niezwolnionych obiektach.";
inline constexpr char NiezwolnioneWKorzeniach[] = "Niezwolnionych zostało %1 obiektów w korzeniach :";
// The "\r" on both sides puts the path on a line of its own, so a long path does not run into the
// sentences around it.
inline constexpr char RaportZapisano[] = "Pełny raport zapisano w pliku\r%1\rPrzekaż go programistom!";
// The report file's own lines.
inline constexpr char RaportNaglowek[] = "Raport pamięci: %1 %2";
inline constexpr char RaportCzas[] = "Czas: %1, proces %2";
inline constexpr char RaportObiekty[] = "Żywych obiektów: %1, najwięcej naraz: %2";
inline constexpr char RaportBledy[] = "Błędy: %1";
inline constexpr char RaportWgKlas[] = "Żywe obiekty według klas:";
// The leading space belongs to the text: it is a tail to be joined straight to what stands before
// it, as is RaportRozmiar with its leading comma.
inline constexpr char RaportUszkodzony[] = " (uszkodzony)";
inline constexpr char RaportRozmiar[] = ", ok. %1 B";

// Tokenisers and readers of the text forms.
inline constexpr char BladParsera[] = "%1 w linii %2 na pozycji %3";
// Holds only the reason, like the texts after it; the line and the position have their places in
// BladParsera, which would read "Spodziewany identyfikator w linii 3 na pozycji 7".
inline constexpr char SpodziewanyIdentyfikator[] = "Spodziewany identyfikator";
inline constexpr char SpodziewanyTekst[] = "Spodziewany tekst";
inline constexpr char SpodziewanaLiczbaCalkowita[] = "Spodziewana liczba całkowita";
inline constexpr char SpodziewanaLiczbaUlamkowa[] = "Spodziewana liczba ułamkowa";
// "%2" is ZnakDrukowalny for a printable character, else empty.
inline constexpr char SpodziewanyZnak[] = "Spodziewany znak #%1%2";
// The space in front is part of the insert, so that SpodziewanyZnak ends cleanly without it: code
// 65 gives "Spodziewany znak #65 ('A')", code 10 just "Spodziewany znak #10".
inline constexpr char ZnakDrukowalny[] = " ('%1')";
inline constexpr char SpodziewanySymbol[] = "Spodziewany symbol %1";
inline constexpr char NieprawidlowaStalaTekstowa[] = "Nieprawidłowa stała tekstowa";
inline constexpr char NieprawidlowaWartoscBinarna[] = "Nieprawidłowa wartość binarna";
inline constexpr char NieoczekiwanyKoniecPliku[] = "Nieoczekiwany koniec pliku";
inline constexpr char ObcyTyp[] = "Obcy typ %1, spodziewany %2";
inline constexpr char PrzekroczonaPojemnoscString[] = "przekroczono pojemność formatu: string (%1)";

} // namespace kw::KomunikatyModelu

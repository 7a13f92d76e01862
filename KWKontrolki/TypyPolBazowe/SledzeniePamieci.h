// The memory tracer: which model objects are alive, and what went wrong.
//
// Installed as the model's tracer (PamiecModelu.h), it is told of every
// TObiektBazowy created and freed. It keeps the live objects with the class
// each had when it was made, the most that were alive at once, and the error
// texts of objects created twice or freed without being recorded. All its
// operations take its own lock; any thread may report to it.
//
// The process-wide tracer is switched on by the parameters file
// (RaportPamieci.h).
#pragma once

#include "KWKontrolki/TypyPolBazowe/PamiecModelu.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace kw {

class TKlasa;

// The base of the model's checkers: a bounded list of error texts.
class TKWOKChecker : public ISledzeniePamieci
{
public:
    // The most error texts kept; further errors are only counted.
    static constexpr qsizetype MaksBledow = 1000;

    QStringList Bledy() const;
    // All errors, the ones not kept included.
    std::int64_t IleBledow() const;

protected:
    TKWOKChecker() = default;
    ~TKWOKChecker() = default;
    // With FSekcja held.
    void DodajBlad(const QString& p_Tekst);

    mutable std::mutex FSekcja;

private:
    QStringList FBledy;
    std::int64_t FIleBledow = 0;
};

class TKWOKMemTracer final : public TKWOKChecker
{
public:
    void Utworzono(const TObiektBazowy* p_Obiekt) override;
    void Zwolniono(const TObiektBazowy* p_Obiekt) override;

    std::int64_t IleObiektow() const;
    // The most objects alive at once.
    std::int64_t MaksObiektow() const;
    bool Zyje(const TObiektBazowy* p_Obiekt) const;

    struct TKorzen
    {
        const TObiektBazowy* Obiekt;
        // The class the object had when it was made.
        const TKlasa* Klasa;
        // The object no longer has that class: its memory was overwritten.
        bool Uszkodzony;
    };
    // The live objects without a parent, in address order. The objects are
    // read: call it when no other thread changes the model.
    std::vector<TKorzen> DajKorzenie() const;
    // The number of live objects per class name, by name.
    std::vector<std::pair<QString, std::int64_t>> ObiektyWgKlas() const;

private:
    std::unordered_map<const TObiektBazowy*, const TKlasa*> FObiekty;
    std::int64_t FMaks = 0;
};

} // namespace kw

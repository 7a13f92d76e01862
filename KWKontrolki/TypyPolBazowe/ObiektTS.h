// Thread-safe objects.
//
// TObiektTS has its own re-entrant lock; TObiektITS borrows the lock of its
// parent, so a tree of TObiektITS objects under one TObiektTS root shares the
// root's lock (and an ITS object without a parent is not synchronised). Every
// accessor of TObiekt takes the lock; a copy or comparison takes both
// objects' locks in address order.
#pragma once

#include "KWKontrolki/TypyPolBazowe/Obiekt.h"

#include <memory>

namespace kw {

class TObiektTS : public TObiekt
{
public:
    KW_KLASA(TObiektTS, TObiekt)

    TSekcja* Sekcja() const noexcept override { return FSekcjaObiektu.get(); }
    std::int64_t ZajmowanaPamiec() const override;

protected:
    TObiektTS() = default;

private:
    // Made with the object and freed with its memory, so it guards every step
    // of construction and freeing whatever the subclasses' hooks do.
    const std::unique_ptr<TSekcja> FSekcjaObiektu = std::make_unique<TSekcja>();
};

class TObiektITS : public TObiekt
{
public:
    KW_KLASA(TObiektITS, TObiekt)

    TSekcja* Sekcja() const noexcept override { return Rodzic() != nullptr ? Rodzic()->Sekcja() : nullptr; }

protected:
    TObiektITS() = default;
};

} // namespace kw

// Driving a modal window of the kit from inside its own event loop.
#pragma once

#include "platforma/Vcl/Przyciski.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <utility>

// Runs p_Krok on the modal window of class TOkno once its loop shows it; a
// window the step leaves open is cancelled later, so a failing step cannot
// hang the test.
template <class TOkno> void GdyOtwarteOknoModalne(std::function<void(TOkno*)> p_Krok)
{
    auto* zegar = new QTimer;
    zegar->setInterval(5);
    QObject::connect(zegar, &QTimer::timeout, [zegar, p_Krok = std::move(p_Krok)] {
        auto* okno = qobject_cast<TOkno*>(QApplication::activeModalWidget());
        if (okno == nullptr || !okno->isVisible())
            return;
        zegar->stop();
        zegar->deleteLater();
        QPointer<TOkno> straz(okno);
        QTimer::singleShot(5000, [straz] {
            if (straz && straz->isVisible())
                straz->done(kw::mrCancel);
        });
        p_Krok(okno);
    });
    zegar->start();
}

// The floor of the start-up benchmark: the least a Qt Widgets program does to
// show one window of the main window's size. Speaks the program's KW_UI_DUMP
// and KW_UI_DUMP_QUIT, so bench/start_bench times both the same way.
#include <QApplication>
#include <QFile>
#include <QTimer>
#include <QWidget>

namespace {

class TOkno : public QWidget
{
protected:
    void paintEvent(QPaintEvent* p_Zdarzenie) override
    {
        QWidget::paintEvent(p_Zdarzenie);
        if (FNamalowane)
            return;
        FNamalowane = true;
        // After the paint has finished, as the program does.
        QTimer::singleShot(0, this, [] {
            const QString plik = qEnvironmentVariable("KW_UI_DUMP");
            if (plik.isEmpty())
                return;
            QFile zrzut(plik);
            if (zrzut.open(QIODevice::WriteOnly))
                zrzut.write("{}\n");
            if (qEnvironmentVariable("KW_UI_DUMP_QUIT") == QLatin1String("1"))
                QCoreApplication::exit(0);
        });
    }

private:
    bool FNamalowane = false;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication aplikacja(argc, argv);
    TOkno okno;
    okno.setWindowTitle(QStringLiteral("Okno"));
    okno.setFixedSize(478, 472);
    okno.show();
    return QApplication::exec();
}

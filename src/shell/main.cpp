#include "core/HataGunlugu.h"
#include "core/IniDosya.h"
#include "core/KervanError.h"
#include "core/Kurulum.h"
#include "core/MetinKodu.h"
#include "core/Notices.h"
#include "core/Oturum.h"
#include "db/DataListeModul.h"
#include "messages/ui/frmHata.h"
#include "shell/BaslangicVeritabani.h"
#include "shell/HataYakalayici.h"
#include "shell/KervanApplication.h"
#include "shell/KomutSatiri.h"
#include "shell/Moduller.h"
#include "shell/TekKopya.h"
#include "shell/VeritabaniDogrula.h"
#include "shell/frmListeMain.h"
#include "widgets/DosyaDialogu.h"
#include "widgets/PencereNotices.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QStyleFactory>
#include <QTextStream>

#include <cstdio>
#include <cstring>

using namespace kv;

namespace {

// Installer helpers: "--encipher TEXT" prints the stored form of a secret under this
// installation's program key; "--encode-key TEXT" prints a program key in its stored form.
int kurulumAraci(int argc, char** argv, const char* secenek)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout), err(stderr);
    const QStringList args = app.arguments();
    const int i = args.indexOf(QLatin1String(secenek));
    if (i < 0 || i + 1 >= args.size()) {
        err << "kullanım: kervan " << secenek << " METİN\n";
        return 2;
    }
    try {
        if (std::strcmp(secenek, "--encode-key") == 0) {
            out << MetinKodla(args.at(i + 1)) << '\n';
        } else {
            const TKurulum kurulum(ProgramKlasoru());
            out << kurulum.sifrele(args.at(i + 1)) << '\n';
        }
    } catch (const TKervanHata& e) {
        err << e.message() << '\n';
        return 2;
    }
    return 0;
}

// "--verify-database": installers run it after installing the database scripts.
int veritabaniDogrula(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout), err(stderr);
    const TKurulum kurulum(ProgramKlasoru());
    return VeritabaniDogrula(kurulum, out, err);
}

} // namespace

int main(int argc, char** argv)
{
    // Read before anything starts: "--help" or a mistyped option makes no window and no file.
    QStringList argumanlar;
    for (int i = 1; i < argc; ++i)
        argumanlar << QString::fromLocal8Bit(argv[i]);
    switch (const TKomutSatiri komut = TKomutSatiri::oku(argumanlar); komut.is) {
    case TKomutSatiri::TIs::Yardim:
        QTextStream(stdout) << TKomutSatiri::yardim();
        return 0;
    case TKomutSatiri::TIs::Surum:
        QTextStream(stdout) << "kervan " << KERVAN_VERSION_STRING << '\n';
        return 0;
    case TKomutSatiri::TIs::Hatali:
        QTextStream(stderr) << QObject::tr("kervan: bilinmeyen seçenek: %1\n").arg(komut.hatali) << TKomutSatiri::yardim();
        return 2;
    case TKomutSatiri::TIs::Calistir:
        break;
    }

    for (int i = 1; i < argc; ++i) {
        for (const char* s : {"--encipher", "--encode-key"})
            if (std::strcmp(argv[i], s) == 0)
                return kurulumAraci(argc, argv, s);
        if (std::strcmp(argv[i], "--verify-database") == 0)
            return veritabaniDogrula(argc, argv);
    }

    TKervanApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kervan"));
    QApplication::setApplicationVersion(QStringLiteral(KERVAN_VERSION_STRING));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));

    TTekKopya tekKopya(QCoreApplication::applicationFilePath());
    if (tekKopya.baskaKopyaVar())
        return 0; // the running instance comes to the front and says so

    setIniOkumaHatasiBildirici([](const QString&) {
        QMessageBox::critical(nullptr, QObject::tr("Hata"), QObject::tr("Ini dosyadan okunamadı"));
    });
    auto kurulum = std::make_unique<TKurulum>(ProgramKlasoru());

    // Demo data only for a demo installation; a configured database that is missing or damaged
    // stops the terminal rather than start it on another one.
    try {
        BaslangicVeritabaniHazirla(*kurulum);
    } catch (const TKervanHata& e) {
        QMessageBox::critical(nullptr, QObject::tr("Hata"), e.message());
        return 1;
    }
    // Qt's own dialogs that start in the working folder (the printer's "print to file") must not
    // start beside the database, whose files they would open to show their kind.
    QDir::setCurrent(TDosyaDialogu::belgelerKlasoru());

    // Created in this order: main window, data module, please-wait window and notice windows.
    std::unique_ptr<TPencereNotices> notices;
    int sonuc = 0;
    {
        TOturum oturum(std::move(kurulum));
        TDataListeModul veriModulu;
        TfrmListeMain anaPencere(oturum, veriModulu);
        notices = std::make_unique<TPencereNotices>();
        setNoticeService(notices.get());
        for (auto& modul : programModulleri())
            anaPencere.modulEkle(std::move(modul));

        // Every error a feature does not catch ends up here.
        THataYakalayici hataYakalayici(veriModulu);
        THataPenceresi hataPenceresi(&oturum.kurulum());
        hataYakalayici.setPencere(&hataPenceresi);
        hataYakalayici.setProperties(&oturum.properties());
        hataYakalayici.setKullanici(&oturum.user());
        // A quiet reconnect repeats the work of the page on screen (the search).
        hataYakalayici.setAramaTekrarla([&anaPencere] { return anaPencere.isiTekrarla(); });
        TKervanApplication::pencereBaglaminiKur(hataYakalayici);
        app.setHataYakalayici(&hataYakalayici);
        setHataGunlugu([&hataYakalayici](const QString& mesaj, const QString& sinif) {
            hataYakalayici.logla(mesaj, sinif);
        });

        notices->setAnaPencere(&anaPencere);
        QObject::connect(&tekKopya, &TTekKopya::ikinciKopyaBasladi, &anaPencere,
                         &TfrmListeMain::ikinciKopyaBasladi);

        anaPencere.pencereyiGoster();
        sonuc = app.exec();
        // Also when the loop was ended without closing the window (a lost connection).
        anaPencere.ProgramClose();
        app.setHataYakalayici(nullptr);
        setHataGunlugu({});
    }
    setNoticeService(nullptr);
    return sonuc;
}

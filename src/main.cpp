#include "app/DataListeModul.h"
#include "app/HataYakalayici.h"
#include "app/LoginAkisi.h"
#include "app/IniDosya.h"
#include "app/KervanApplication.h"
#include "app/Kurulum.h"
#include "app/MetinKodu.h"
#include "app/PencereNotices.h"
#include "app/TekKopya.h"
#include "app/frmListeMain.h"
#include "app/MusteriBaglami.h"
#include "basket/SepetKurulum.h"
#include "basket/SepetSayfasi.h"
#include "catalog/AramaSayfasi.h"
#include "catalog/KatalogBaglantisi.h"
#include "catalog/Stok.h"
#include "db/KervanError.h"
#include "db/SirketVeritabani.h"
#include "messages/frmHata.h"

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

QString demoDosyasi(const TKurulum& kurulum)
{
    const QString dosya = kurulum.deger(QStringLiteral("VeritabaniDosyasi"), QStringLiteral("kervan.db"));
    return QDir(kurulum.klasor()).absoluteFilePath(dosya);
}

} // namespace

int main(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        for (const char* s : {"--encipher", "--encode-key"})
            if (std::strcmp(argv[i], s) == 0)
                return kurulumAraci(argc, argv, s);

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

    // Without a configured server the terminal runs on the embedded company database.
    if (kurulum->deger(QStringLiteral("Motor"), QStringLiteral("sqlite"))
            .compare(QLatin1String("sqlite"), Qt::CaseInsensitive) == 0) {
        try {
            TDemoVeri::hazirla(demoDosyasi(*kurulum));
        } catch (const TKervanHata& e) {
            QMessageBox::critical(nullptr, QObject::tr("Hata"), e.message());
            return 1;
        }
    }

    // Created in this order: main window, data module, please-wait window and notice windows.
    std::unique_ptr<TPencereNotices> notices;
    int sonuc = 0;
    {
        TfrmListeMain anaPencere(std::move(kurulum));
        TDataListeModul veriModulu;
        notices = std::make_unique<TPencereNotices>();
        setNoticeService(notices.get());
        anaPencere.setSirketBaglanti(&veriModulu.dbSirket());
        anaPencere.veriModuluKapat = [&veriModulu] { veriModulu.kapat(); };
        // Login, forced password change, customer choice and switch.
        TLoginAkisi loginAkisi(anaPencere, veriModulu);

        // Every error a feature does not catch ends up here.
        THataYakalayici hataYakalayici(veriModulu);
        THataPenceresi hataPenceresi(&anaPencere.kurulum());
        hataYakalayici.setPencere(&hataPenceresi);
        hataYakalayici.setProperties(&anaPencere.properties());
        hataYakalayici.setKullanici(&anaPencere.programUser());
        TKervanApplication::pencereBaglaminiKur(hataYakalayici);
        app.setHataYakalayici(&hataYakalayici);

        // The catalogue search page (tabArama); a quiet reconnect repeats the search it showed.
        TAramaSayfasi* aramaSayfasi = katalogSayfasiniKur(anaPencere, veriModulu.dbSirket());
        hataYakalayici.setAramaTekrarla([aramaSayfasi] { return aramaSayfasi->aramayiTekrarla(); });
        loginAkisi.aramaYenileKancasi = [aramaSayfasi] { aramaSayfasi->musteriDegisti(); };

        notices->setAnaPencere(&anaPencere);
        QObject::connect(&tekKopya, &TTekKopya::ikinciKopyaBasladi, &anaPencere,
                         &TfrmListeMain::ikinciKopyaBasladi);
        // The basket: its page, the close question, the overdue warning, the due-date button.
        TSepetOrtami sepetOrtami;
        sepetOrtami.db = &veriModulu.dbSirket();
        sepetOrtami.kullanici = &anaPencere.programUser();
        sepetOrtami.ayarlar = &anaPencere.properties();
        sepetOrtami.ayar = &anaPencere.ayar();
        sepetOrtami.stok = anaPencere.stok();
        // The basket lookups load the chosen customer like the customer switch does.
        sepetOrtami.musteriYukle = [&loginAkisi](const QString& kod) {
            loginAkisi.musteriBaglami().MusteriYukle(kod, 1);
        };
        TSepetSayfasi* sepetSayfasi = sepetiKur(anaPencere, sepetOrtami);
        // A double click or Enter on a search row puts the product into the basket.
        aramaSayfasi->SepeteUrunEkle = [sepetSayfasi](const QString& kod, const QString& yer) {
            sepetSayfasi->SepeteUrunEkle(kod, yer);
        };

        anaPencere.showMaximized();
        sonuc = app.exec();
        // Also when the loop was ended without closing the window (a lost connection).
        anaPencere.ProgramClose();
        app.setHataYakalayici(nullptr);
    }
    setNoticeService(nullptr);
    return sonuc;
}

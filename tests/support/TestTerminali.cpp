/*
 * Builds one GUI test workstation and drives its login. The constructor writes Ayarlar.ini into
 * the terminal's own temporary folder. It then builds the session from that folder, a data module
 * under its own connection name and the main window with every program module, and shows the
 * window. girisYap queues the answer to the login dialog and can hook the customer lookup before
 * calling FormShow. It clears the hook right after, so the hook only acts during that login.
 */
#include "TestTerminali.h"

#include "PencereYardimi.h"
#include "core/Kurulum.h"
#include "shell/Moduller.h"
#include "widgets/ListeSayfasi.h"
#include "widgets/frmRehber.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimer>

namespace kv::test {

TTestTerminali::TTestTerminali(const QString& dbDosyasi, bool plasiyer, const QString& ad, const QString& ekAyar)
{
    // TKurulum reads this folder below, so a failure to create the ini ends the run at once.
    QFile ini(dir.filePath(QStringLiteral("Ayarlar.ini")));
    if (!ini.open(QIODevice::WriteOnly))
        qFatal("ini");
    // GirisModu is Plasiyer or Bayi depending on the flag; lines end in CRLF.
    QString metin = QStringLiteral("[Kurulum]\r\nVeritabaniDosyasi=%1\r\nGirisModu=%2\r\n")
                        .arg(dbDosyasi, plasiyer ? QStringLiteral("Plasiyer") : QStringLiteral("Bayi"));
    if (!ekAyar.isEmpty())
        metin += ekAyar + QStringLiteral("\r\n");
    ini.write(metin.toUtf8());
    ini.close();
    oturum = std::make_unique<TOturum>(std::make_unique<TKurulum>(dir.path()));
    veri = std::make_unique<TDataListeModul>(QStringLiteral("dbSirket_") + ad);
    w = std::make_unique<TfrmListeMain>(*oturum, *veri);
    w->setOtomatikAcilis(false);
    // No update is ever found, so no update prompt can interrupt a test.
    w->setGuncellemeMotoru(std::make_unique<TGuncellemeYok>());
    for (auto& m : programModulleri())
        w->modulEkle(std::move(m));
    w->show();
}

TTestTerminali::~TTestTerminali()
{
    // The program's own shutdown runs before the window is destroyed.
    w->ProgramClose();
    w.reset();
}

void TTestTerminali::girisEkraniniCevapla(const QString& kod)
{
    // modalda acts on a dialog that opens later, so this has to be called before the code that
    // opens the login dialog; girisYap calls it before FormShow.
    modalda("TfrmGirisEkrani", [kod](QWidget* d) {
        bul<QLineEdit>(d, "edtKullaniciKodu")->setText(kod);
        bul<QLineEdit>(d, "edtKullaniciSifre")->setText(QStringLiteral("1234"));
        bul<QPushButton>(d, "btnEvet")->click();
    });
}

void TTestTerminali::girisYap(const QString& kod, const QString& musteri)
{
    girisEkraniniCevapla(kod);
    if (!musteri.isEmpty())
        TRehber::setAcilisKancasi([musteri](TBaseRehberForm& f) {
            // Deferred by one event-loop turn so the lookup form has finished opening before the
            // code is typed, searched and taken.
            QTimer::singleShot(0, &f, [&f, musteri] {
                f.findChild<QLineEdit*>(QStringLiteral("cari_kod"))->setText(musteri);
                f.Bul();
                f.Sec();
            });
        });
    const TDuyuruKapatici duyuru;
    // FormShow runs the login, so the dialog answer and the lookup hook must both be in place
    // before this call.
    w->FormShow();
    // Cleared so a later lookup in the same test is not answered automatically.
    TRehber::setAcilisKancasi({});
}

TListeSayfasi* TTestTerminali::liste(const char* grid) const
{
    // The grid is found by object name in the main window, and its parent is cast to the list
    // page; a grid whose parent is not a TListeSayfasi gives null.
    return qobject_cast<TListeSayfasi*>(bul<QTableView>(w.get(), grid)->parentWidget());
}

} // namespace kv::test

/*
 * Wires the sign-in steps into the main window: its opening hooks for login, forced password
 * change, customer choice and representative card, and the Ctrl+1 customer switch and Ctrl+X
 * customer information actions. TLoginAkisi holds the login checker, the store of remembered
 * entries and the customer context, which reports back through this object's IMusteriGorunum
 * overrides. Page clearing on a switch is passed on to hooks that the pages themselves set.
 * TIniGirisDeposu keeps remembered entries in section "Giris" of the settings file.
 */
#include "app/LoginAkisi.h"

#include "app/DataListeModul.h"
#include "app/IniDosya.h"
#include "app/Kurulum.h"
#include "app/MetinKodu.h"
#include "app/Properties.h"
#include "app/frmGirisEkrani.h"
#include "app/frmListeMain.h"
#include "app/frmMusteriBilgi.h"
#include "app/frmNetsisSifre.h"
#include "app/frmRehber.h"
#include "app/frmUserPasswordChange.h"
#include "db/KervanError.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>

namespace kv {

TIniGirisDeposu::TIniGirisDeposu(const TKurulum& kurulum) : m_kurulum(kurulum) {}

QString TIniGirisDeposu::oku(const QString& anahtar, const QString& varsayilan)
{
    QString deger;
    // Returns whatever IniOku leaves in deger; the default is passed on to it.
    IniOku(m_kurulum.iniDosyasi(), QStringLiteral("Giris"), anahtar, deger, varsayilan);
    return deger;
}

bool TIniGirisDeposu::yaz(const QString& anahtar, const QString& deger)
{
    return IniYaz(m_kurulum.iniDosyasi(), QStringLiteral("Giris"), anahtar, deger);
}

QString TIniGirisDeposu::sifrele(const QString& duz)
{
    try {
        return m_kurulum.sifrele(duz);
    } catch (const TAyarHata&) {
        return {}; // without a program key nothing is remembered
    }
}

QString TIniGirisDeposu::coz(const QString& sifreli)
{
    try {
        return m_kurulum.coz(sifreli);
    } catch (const TAyarHata&) {
        // A failed decipher reads as no remembered password instead of stopping the login.
        return {};
    }
}

TLoginAkisi::TLoginAkisi(TfrmListeMain& anaPencere, TDataListeModul& veriModulu)
    : m_ana(anaPencere),
      m_veri(veriModulu),
      m_login(veriModulu.dbSirket(), anaPencere.programUser()),
      m_depo(anaPencere.kurulum()),
      m_musteri(veriModulu.dbSirket(), anaPencere.programUser(), this)
{
    // Ports outside 1..65535 are refused before the quint16 cast, which would otherwise turn 70000
    // into 4464.
    m_login.portKontrol = [](const QString& host, int port) {
        return port > 0 && port <= 65535 && TDataListeModul::PortKontrol(host, quint16(port));
    };
    m_login.metinCoz = [](const QString& s) { return MetinCoz(s); };
    // By default the lookup dialog opens over the main window on the company database.
    secici = [this](TRehberListType tur, bool zorunlu, const TRehberKisit& kisit) {
        return TRehber::RehberCreate(m_veri.dbSirket(), tur, zorunlu, kisit, &m_ana);
    };

    m_ana.acilis.giris = [this] { return giris(); };
    m_ana.acilis.sifreDegistir = [this] { sifreDegistir(true); };
    m_ana.acilis.musteriSecimi = [this] { return musteriSecimi(); };
    // The card of the user's CariPlasiyerKodu; whether one was found is not used here.
    m_ana.acilis.plasiyerKarti = [this] { m_musteri.PlasyerBilgiGetir(m_ana.programUser().CariPlasiyerKodu); };
    m_ana.finansSifreOnayi = [this] { return finansSifreOnayi(); };
    // The password button opens the change without forcing it.
    m_ana.setButonIsi(QStringLiteral("btnPasswordChange"), [this] { sifreDegistir(false); });

    auto* cariSecimAct = new QAction(tr("Cari Seçimi"), &m_ana);
    cariSecimAct->setObjectName(QStringLiteral("ackCariSecim"));
    cariSecimAct->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_1));
    connect(cariSecimAct, &QAction::triggered, this, &TLoginAkisi::cariSecim);
    m_ana.addAction(cariSecimAct);

    auto* bilgiAct = new QAction(tr("Müşteri Bilgileri"), &m_ana);
    bilgiAct->setObjectName(QStringLiteral("actMusteriBilgileri"));
    bilgiAct->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));
    connect(bilgiAct, &QAction::triggered, this, &TLoginAkisi::musteriBilgileri);
    m_ana.addAction(bilgiAct);
}

TLoginAkisi::~TLoginAkisi() = default;

bool TLoginAkisi::giris()
{
    TProgramUser& user = m_ana.programUser();
    // Read from the installation and the command line on every login; the terminal number is
    // copied into the user before the dialog so the connection uses it.
    const TGirisKurulumu kurulum = TGirisKurulumu::oku(m_ana.kurulum(), QCoreApplication::arguments());
    user.TerninalNo = kurulum.terminalNo;

    TGirisEkrani mantik(m_login, m_depo, kurulum);
    // Records in the properties whether the connection is local before the login connection is
    // built with that terminal number.
    mantik.baglanti = [this, &user](const QString& kod, bool local) {
        m_ana.properties().setLocalConnection(local);
        return LoginBaglantisi(m_ana.properties(), m_ana.kurulum(), kod, user.TerninalNo);
    };
    mantik.musteriYukle = [this](const QString& kod, int terminal) { m_musteri.MusteriYukle(kod, terminal); };

    TfrmGirisEkrani dialog(mantik, &m_ana);
    dialog.yardimProgrami = QDir(m_ana.kurulum().klasor())
                                .filePath(m_ana.kurulum().deger(QStringLiteral("YardimProgrami"),
                                                                QStringLiteral("DODYardim.exe")));
    dialog.resimYukle(m_ana.properties().GirisResmi ? m_ana.properties().CompanyWeb() : QString(),
                      m_ana.kurulum().klasor());
    dialog.exec();
    // Logged in only if the logic succeeded and the dialog did not ask the program to end.
    m_ana.GirisYapildi = mantik.GirisYapildi && !dialog.programBitmeli();
    m_ana.SifreDegismeli = mantik.SifreDegismeli;
    return m_ana.GirisYapildi;
}

void TLoginAkisi::sifreDegistir(bool zorunlu)
{
    TfrmUserPasswordChange d(m_veri.dbSirket(), m_ana.programUser(), zorunlu, &m_ana);
    d.exec();
}

bool TLoginAkisi::musteriSecimi() { return m_musteri.CariSecimBaslangic(secici); }

void TLoginAkisi::cariSecim()
{
    // The switch re-checks the database connection through BaglantiKontrol before any choice is
    // made.
    m_musteri.ackCariSecimExecute([this] { return m_veri.BaglantiKontrol(); }, secici);
}

void TLoginAkisi::musteriBilgileri()
{
    TfrmMusteriBilgi d(m_ana.programUser(), &m_ana);
    d.exec();
}

bool TLoginAkisi::finansSifreOnayi()
{
    TfrmNetsisSifre d(m_veri.dbSirket(), m_ana.programUser(), &m_ana);
    // An accepted dialog counts as confirming the finance password.
    return d.exec() == QDialog::Accepted;
}

void TLoginAkisi::musteriGoster(const TProgramUser& u)
{
    m_ana.setMusteriAdi(u.Cariisim);
    // Panels 0 to 2 hold code, title and terminal; panel 3 is left for the condition code.
    m_ana.setDurumPaneli(0, tr("Cari Kodu : ") + u.CariKodu);
    m_ana.setDurumPaneli(1, tr("Müşteri Ünvanı : ") + u.Cariisim);
    m_ana.setDurumPaneli(2, tr("Terminal No: ") + QString::number(u.TerninalNo));
}

void TLoginAkisi::kosulGoster(const QString& kosulKodu) { m_ana.setDurumPaneli(3, tr("K1 : ") + kosulKodu); }

void TLoginAkisi::temsilciGoster(const QString& ad, const QString& cep, const QString& mail)
{
    m_ana.setTemsilci(ad, cep, mail);
}

void TLoginAkisi::hesapEkstresiKapat()
{
    // The hooks are optional: nothing happens until the page concerned has set its own.
    if (ekstreKapatKancasi)
        ekstreKapatKancasi();
}

void TLoginAkisi::hesapGridBosalt()
{
    if (hesapGridiBosaltKancasi)
        hesapGridiBosaltKancasi();
}

void TLoginAkisi::aramaYenile()
{
    if (aramaYenileKancasi)
        aramaYenileKancasi();
}

} // namespace kv

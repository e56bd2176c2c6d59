/*
 * Wires the sign-in into the application shell. kur builds the login check, the ini-backed store,
 * the key store and the customer context. It also registers four opening steps, a password button
 * and two shortcuts, and binds the session's signals to the status panels. giris runs the login
 * dialog and records in the session whether the user got in and must change the password; the
 * other slots open dialogs or reload the customer.
 */
#include "signin/ui/GirisModulu.h"

#include "core/Oturum.h"
#include "core/ProgramUser.h"

#include "db/DataListeModul.h"
#include "core/IniDosya.h"
#include "core/Kurulum.h"
#include "core/MetinKodu.h"
#include "core/Properties.h"
#include "signin/ui/frmGirisEkrani.h"
#include "signin/ui/frmMusteriBilgi.h"
#include "signin/ui/frmNetsisSifre.h"
#include "widgets/frmRehber.h"
#include "signin/ui/frmUserPasswordChange.h"
#include "core/KervanError.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QStyle>
#include <QWidget>

namespace kv {

TIniGirisDeposu::TIniGirisDeposu(const TKurulum& kurulum) : m_kurulum(kurulum) {}

QString TIniGirisDeposu::oku(const QString& anahtar, const QString& varsayilan)
{
    QString deger;
    // Reads and writes go to the Giris section of the installation's ini file.
    IniOku(m_kurulum.iniDosyasi(), QStringLiteral("Giris"), anahtar, deger, varsayilan);
    return deger;
}

bool TIniGirisDeposu::yaz(const QString& anahtar, const QString& deger)
{
    return IniYaz(m_kurulum.iniDosyasi(), QStringLiteral("Giris"), anahtar, deger);
}

QString TIniGirisDeposu::coz(const QString& sifreli)
{
    // A text the installation cannot decode reads as empty instead of passing the TAyarHata on.
    try {
        return m_kurulum.coz(sifreli);
    } catch (const TAyarHata&) {
        return {};
    }
}

TGirisModulu::TGirisModulu() = default;
TGirisModulu::~TGirisModulu() = default;

void TGirisModulu::kur(IKabuk& kabuk)
{
    m_kabuk = &kabuk;
    TOturum& o = kabuk.oturum();
    TSirketBaglanti& db = kabuk.db();
    m_login = std::make_unique<TLoginKontrol>(db, o.user());
    m_depo = std::make_unique<TIniGirisDeposu>(o.kurulum());
    // The key-store entry is named after the ini file, so each installation remembers its own
    // password.
    m_kasa = std::make_unique<TSistemSifreKasasi>(QStringLiteral("Giris:") + o.kurulum().iniDosyasi());
    m_musteri = std::make_unique<TMusteriBaglami>(db, o);
    o.servisler().musteri = this;

    m_login->portKontrol = [](const QString& host, int port) {
        // The range test comes before the quint16 cast, which would turn port 70000 into 4464; 0
        // or a negative port reports unreachable.
        return port > 0 && port <= 65535 && TDataListeModul::PortKontrol(host, quint16(port));
    };
    m_login->metinCoz = [](const QString& s) { return MetinCoz(s); };
    secici = [this, &db](TRehberListType tur, bool zorunlu, const TRehberKisit& kisit) {
        return TRehber::RehberCreate(db, tur, zorunlu, kisit, m_kabuk->pencere());
    };

    kabuk.acilisAdimiEkle(TAcilisAdimi::Giris, [this] { return giris(); });
    kabuk.acilisAdimiEkle(TAcilisAdimi::SifreDegistir, [this] {
        // The forced password-change step always returns true, so it never stops the opening.
        sifreDegistir(true);
        return true;
    });
    // This step returns false when a representative chooses no customer.
    kabuk.acilisAdimiEkle(TAcilisAdimi::MusteriSecimi, [this] { return m_musteri->CariSecimBaslangic(secici); });
    kabuk.acilisAdimiEkle(TAcilisAdimi::PlasiyerKarti, [this, &o] {
        m_musteri->PlasyerBilgiGetir(o.user().CariPlasiyerKodu);
        return true;
    });

    TButonTanimi sifre;
    sifre.ad = QStringLiteral("btnPasswordChange");
    sifre.ipucu = tr("Şifre değiştir");
    sifre.simge = kabuk.pencere()->style()->standardIcon(QStyle::SP_DialogResetButton);
    sifre.yer = TButonTanimi::YardimCubugu;
    sifre.sira = 30;
    sifre.is = [this] { sifreDegistir(false); };
    kabuk.butonEkle(sifre);

    // The actions are parented to the main window, which owns and deletes them.
    auto* cariSecimAct = new QAction(tr("Cari Seçimi"), kabuk.pencere());
    cariSecimAct->setObjectName(QStringLiteral("ackCariSecim"));
    cariSecimAct->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_1));
    connect(cariSecimAct, &QAction::triggered, this, &TGirisModulu::cariSecim);
    kabuk.kisayolEkle(cariSecimAct);

    auto* bilgiAct = new QAction(tr("Müşteri Bilgileri"), kabuk.pencere());
    bilgiAct->setObjectName(QStringLiteral("actMusteriBilgileri"));
    bilgiAct->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));
    connect(bilgiAct, &QAction::triggered, this, &TGirisModulu::musteriBilgileri);
    kabuk.kisayolEkle(bilgiAct);

    // The served customer in the status panels and the representative box.
    connect(&o, &TOturum::musteriDegisti, this, [this, &o] {
        const TProgramUser& u = o.user();
        // Panels 0 to 2 show the customer and terminal; panel 3 holds the condition code, set by
        // kosulDegisti.
        m_kabuk->setDurumPaneli(0, tr("Cari Kodu : ") + u.CariKodu);
        m_kabuk->setDurumPaneli(1, tr("Müşteri Ünvanı : ") + u.Cariisim);
        m_kabuk->setDurumPaneli(2, tr("Terminal No: ") + QString::number(u.TerninalNo));
    });
    connect(&o, &TOturum::kosulDegisti, this,
            [this](const QString& kod) { m_kabuk->setDurumPaneli(3, tr("K1 : ") + kod); });
    connect(&o, &TOturum::temsilciDegisti, this,
            [this](const QString& ad, const QString& cep, const QString& mail) { m_kabuk->setTemsilci(ad, cep, mail); });
}

bool TGirisModulu::giris()
{
    TOturum& o = m_kabuk->oturum();
    TProgramUser& user = o.user();
    const TGirisKurulumu kurulum = TGirisKurulumu::oku(o.kurulum(), QCoreApplication::arguments());
    // Set before the dialog, so the connection lambda below builds the connection with this
    // terminal number.
    user.TerninalNo = kurulum.terminalNo;

    TGirisEkrani mantik(*m_login, *m_depo, kurulum, m_kasa.get());
    mantik.baglanti = [&o, &user](const QString& kod, bool local) {
        // The local flag is stored in the properties first, because LoginBaglantisi reads them to
        // choose between the server and the embedded file.
        o.properties().setLocalConnection(local);
        return LoginBaglantisi(o.properties(), o.kurulum(), kod, user.TerninalNo);
    };
    mantik.musteriYukle = [this](const QString& kod, int terminal) { m_musteri->MusteriYukle(kod, terminal); };
    // A newer version on the update server is installed before anyone logs in.
    mantik.yeniSurumVar = [this] { return m_kabuk->yeniSurumVar(); };
    mantik.guncellemeCalistir = [this] { m_kabuk->guncellemeCalistir(); };

    TfrmGirisEkrani dialog(mantik, m_kabuk->pencere());
    // The help program is looked up in the installation folder: DODYardim.exe unless the
    // installation names another.
    dialog.yardimProgrami = QDir(o.kurulum().klasor())
                                .filePath(o.kurulum().deger(QStringLiteral("YardimProgrami"),
                                                            QStringLiteral("DODYardim.exe")));
    // The company web image is shown only when GirisResmi is set; otherwise an empty address is
    // passed.
    dialog.resimYukle(o.properties().GirisResmi ? o.properties().CompanyWeb() : QString(), o.kurulum().klasor());
    dialog.exec();
    // The login counts only if the check accepted it and the dialog did not ask the program to
    // end.
    o.setGirisYapildi(mantik.GirisYapildi && !dialog.programBitmeli());
    o.setSifreDegismeli(mantik.SifreDegismeli);
    return o.girisYapildi();
}

void TGirisModulu::sifreDegistir(bool zorunlu)
{
    TfrmUserPasswordChange d(m_kabuk->db(), m_kabuk->oturum().user(), zorunlu, m_kabuk->pencere());
    d.exec();
}

void TGirisModulu::cariSecim()
{
    // The connection is checked, and re-opened when needed, before the chooser opens; a failed
    // check leaves the customer unchanged.
    m_musteri->ackCariSecimExecute([this] { return m_kabuk->veriModulu().BaglantiKontrol(); }, secici);
}

void TGirisModulu::musteriBilgileri()
{
    TfrmMusteriBilgi d(m_kabuk->oturum().user(), m_kabuk->pencere());
    d.exec();
}

void TGirisModulu::musteriYukle(const QString& cariKodu) { m_musteri->MusteriYukle(cariKodu, 1); }

bool TGirisModulu::finansSifreOnayi()
{
    TfrmNetsisSifre d(m_kabuk->db(), m_kabuk->oturum().user(), m_kabuk->pencere());
    return d.exec() == QDialog::Accepted;
}

} // namespace kv

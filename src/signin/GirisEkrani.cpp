/*
 * Carries the login dialog's logic without its widgets. TGirisKurulumu::oku fixes the mode,
 * terminal number and initial password from the installation settings and the command line.
 * hatirlananlar and hatirlananlariYaz read and write the remembered entries in IGirisDeposu and
 * keep a remembered password in the key store. kapanisKontrol runs one login attempt through
 * TLoginKontrol when the dialog closes and answers close, stay or end. It calls the public
 * callbacks baglanti, musteriYukle, yeniSurumVar and guncellemeCalistir, set by the caller, and
 * skips any left empty.
 */
#include "signin/GirisEkrani.h"

#include "core/Kurulum.h"
#include "core/Notices.h"

#include <QCoreApplication>

namespace kv {

TGirisKurulumu TGirisKurulumu::oku(const TKurulum& kurulum, const QStringList& argumanlar)
{
    TGirisKurulumu k;
    const QString mod = kurulum.deger(QStringLiteral("GirisModu"), QStringLiteral("Bayi"));
    // The settings value decides first, compared case-insensitively, and any value but "Plasiyer"
    // gives gsBayi; the command line then overrides it, and --plasiyer wins when both options are
    // given.
    k.girisSekli = mod.compare(QLatin1String("Plasiyer"), Qt::CaseInsensitive) == 0 ? gsPlasiyer : gsBayi;
    if (argumanlar.contains(QLatin1String("--plasiyer")))
        k.girisSekli = gsPlasiyer;
    else if (argumanlar.contains(QLatin1String("--bayi")))
        k.girisSekli = gsBayi;
    bool ok = false;
    // An unreadable number gives 0, not the default 1: "abc" fails toInt and gives terminalNo 0,
    // while " 3 " trims to 3.
    const int t = kurulum.deger(QStringLiteral("TerminalNo"), QStringLiteral("1")).trimmed().toInt(&ok);
    k.terminalNo = ok ? t : 0;
    k.ilkSifre = kurulum.deger(QStringLiteral("IlkSifre"));
    return k;
}

bool GirisEvetMi(const QString& deger)
{
    const QString d = deger.trimmed();
    // "-1" parses to -1, which is non-zero and so yes; "0" is no; "yes" fails toLongLong and is
    // no.
    if (d.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    bool ok = false;
    const long long n = d.toLongLong(&ok);
    return ok && n != 0;
}

TGirisEkrani::TGirisEkrani(TLoginKontrol& login, IGirisDeposu& depo, const TGirisKurulumu& kurulum,
                           ISifreKasasi* kasa)
    : m_login(login), m_depo(depo), m_kurulum(kurulum), m_kasa(kasa)
{
}

TGirisEkrani::THatirlanan TGirisEkrani::hatirlananlar()
{
    THatirlanan h;
    h.kod = m_depo.oku(QStringLiteral("bayi_kodu"), {});
    h.local = GirisEvetMi(m_depo.oku(QStringLiteral("local"), QStringLiteral("False")));
    const bool isaretli = GirisEvetMi(m_depo.oku(QStringLiteral("PassChk"), QStringLiteral("False")));
    // The key store is asked only when there is something to read from it.
    const QString eski = m_depo.oku(QStringLiteral("Pass"), {});
    // Remembering is possible only when the box was ticked or an old password exists, and
    // sifreHatirlamaEngeli reports no obstacle.
    const bool kasaVar = (isaretli || !eski.isEmpty()) && sifreHatirlamaEngeli().isEmpty();
    // A password an older version kept in the settings file moves to the key store, or is
    // dropped where there is none; it never stays beside the key that deciphers it.
    if (!eski.isEmpty()) {
        const QString duz = m_depo.coz(eski);
        // The move happens only when the box was ticked, the store is usable, deciphering worked
        // and the store is still empty, so a password already in the store is never overwritten.
        if (isaretli && kasaVar && !duz.isEmpty() && m_kasa->oku().isEmpty())
            m_kasa->yaz(duz);
        // The old entry is blanked whether or not it was moved.
        m_depo.yaz(QStringLiteral("Pass"), QString());
    }
    h.sifreHatirla = isaretli && kasaVar;
    if (h.sifreHatirla)
        h.sifre = m_kasa->oku();
    return h;
}

void TGirisEkrani::hatirlananlariYaz(bool local, bool sifreHatirla, const QString& sifre)
{
    // "-1" and "0" are the forms GirisEvetMi reads back as yes and no.
    m_depo.yaz(QStringLiteral("local"), local ? QStringLiteral("-1") : QStringLiteral("0"));
    bool saklandi = false;
    if (sifreHatirla && !sifre.isEmpty()) {
        if (sifreHatirlamaEngeli().isEmpty())
            saklandi = m_kasa->yaz(sifre);
    } else if (GirisEvetMi(m_depo.oku(QStringLiteral("PassChk"), QStringLiteral("False"))) &&
               sifreHatirlamaEngeli().isEmpty()) {
        m_kasa->sil(); // unticked: forgotten
    }
    // PassChk records whether the store accepted the password, so a failed write, or a ticked box
    // with an empty password, comes back unticked next time.
    m_depo.yaz(QStringLiteral("PassChk"), saklandi ? QStringLiteral("-1") : QStringLiteral("0"));
}

QString TGirisEkrani::sifreHatirlamaEngeli()
{
    return m_kasa ? m_kasa->engel() : TSistemSifreKasasi::kasaYokMetni();
}

QString TGirisEkrani::mesaj(int sonuc)
{
    // Codes with no notice, gsKabul among them, return an empty text, so kapanisKontrol shows
    // nothing for them.
    switch (sonuc) {
    case gsBaglantiYok:
        return QCoreApplication::translate("TfrmGirisEkrani",
                                           "Veritabanına bağlanılamadı,Daha sonra tekrar deneyiniz...");
    case gsTanimHatasi:
        return QCoreApplication::translate("TfrmGirisEkrani",
                                           "Tanımlamalarınızla ilgili bir problem var. Satıcınızı arayın");
    case gsSunucuYok:
        return QCoreApplication::translate(
            "TfrmGirisEkrani",
            "Ana makinaya ulaşılamadı... Internet bağlantınızı kontrol edin,yada Satıcı firma ile görüşünüz..");
    case gsSifreYanlis:
        return QCoreApplication::translate("TfrmGirisEkrani", "Şifreniz yanlış tekrar deneyiniz...");
    case gsTerminalYok:
        return QCoreApplication::translate("TfrmGirisEkrani", "Terminal Ayarları bulunamadı...");
    default:
        return {};
    }
}

TGirisEkrani::TKarar TGirisEkrani::kapanisKontrol(bool girisIle, const QString& kod, const QString& sifre,
                                                  bool local)
{
    // While a check is running the flag is false, and a second close goes through with kkKapat
    // instead of starting another attempt.
    if (!KapanisKontrolu)
        return kkKapat;
    KapanisKontrolu = false;
    TBeklemeGosterici bekle;
    struct Geri
    {
        bool& f;
        // Geri's destructor sets the flag back to true on every return path below.
        ~Geri() { f = true; }
    } geri{KapanisKontrolu};

    if (!girisIle)
        return kkKapat;

    // A pending update comes before the login: it is started and the dialog closes without an
    // attempt.
    if (yeniSurumVar && yeniSurumVar()) {
        if (guncellemeCalistir)
            guncellemeCalistir();
        return kkKapat;
    }

    // Without a baglanti callback the attempt uses a default-constructed TLoginBaglanti.
    const TLoginBaglanti hedef = baglanti ? baglanti(kod, local) : TLoginBaglanti{};
    sonSonuc = m_login.KullaniciGirisTest(hedef, kod, sifre, false, m_kurulum.girisSekli);
    QString notice = mesaj(sonSonuc);
    // The refusal reason from TLoginKontrol is added only to the no-connection notice.
    if (sonSonuc == gsBaglantiYok && !m_login.baglantiNedeni().isEmpty())
        notice += QLatin1Char('\n') + m_login.baglantiNedeni();
    if (!notice.isEmpty())
        MesajGoster(notice, mtDikkat);

    switch (sonSonuc) {
    case gsKabul:
        m_depo.yaz(QStringLiteral("bayi_kodu"), kod);
        // Logged in only with the customer loaded: when loading fails, "Vazgeç" ends the program.
        if (m_kurulum.girisSekli != gsPlasiyer && musteriYukle)
            musteriYukle(kod, m_kurulum.terminalNo);
        GirisYapildi = true;
        // An empty ilkSifre never demands a change; otherwise typing the configured initial
        // password does.
        SifreDegismeli = !m_kurulum.ilkSifre.isEmpty() && sifre == m_kurulum.ilkSifre;
        return kkKapat;
    case gsBaglantiYok:
    case gsSifreYanlis:
        // Typing again or retrying can change these results, so the dialog stays open.
        return kkKal;
    case gsTanimHatasi:
    case gsSunucuYok:
    case gsTerminalYok:
        return kkBitir;
    // Any other code, including ones unknown here, closes the dialog.
    default:
        return kkKapat;
    }
}

} // namespace kv

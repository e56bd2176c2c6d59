/*
 * Plugs the basket into the shell. kur registers the page and its shortcut, the close question,
 * the startup overdue check and the due-date calculator button, and publishes the module as the
 * session's basket service. The service methods forward to the page or to the silent and bulk add
 * helpers through m_kabuk and m_sayfa, so kur must run before any of them. Payment addresses go
 * through TOdemeYonlendirici, which looks up the payment service at each call.
 */
#include "basket/ui/SepetModulu.h"

#include "basket/OdemeYonlendirme.h"
#include "basket/SessizEkleme.h"
#include "basket/TopluEkleme.h"
#include "basket/UrunBilgisi.h"
#include "basket/ui/frmTeklifEkle.h"
#include "basket/ui/SepetSayfasi.h"
#include "basket/ui/frmVade.h"
#include "core/Oturum.h"
#include "core/Properties.h"
#include "core/Notices.h"
#include "widgets/ExcelAktarim.h"
#include "widgets/Resimler.h"

#include <QAction>
#include <QApplication>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

namespace kv {

namespace {
// The payment page of the payments feature when it is installed, else the system browser.
class TOdemeYonlendirici : public IOdemeYonlendirme
{
public:
    explicit TOdemeYonlendirici(TOturum& o) : m_oturum(o) {}
    void siparisOdemesiAc(const QUrl& adres) override
    {
        // The service is looked up on every call. Without one, the address goes to the
        // browser-based redirect.
        if (IOdemeServisi* s = m_oturum.servisler().odeme)
            s->siparisOdemesiAc(adres, 0);
        else
            m_tarayici.siparisOdemesiAc(adres);
    }

private:
    TOturum& m_oturum;
    TTarayiciOdemeYonlendirme m_tarayici;
};
} // namespace

TSepetModulu::TSepetModulu() = default;
TSepetModulu::~TSepetModulu() = default;

void TSepetModulu::kur(IKabuk& kabuk)
{
    // The lambdas below capture kabuk and the session by reference, so both must outlive the
    // module's registrations.
    m_kabuk = &kabuk;
    TOturum& o = kabuk.oturum();
    o.servisler().sepet = this;

    TSayfaTanimi tanim;
    tanim.buton = QStringLiteral("btnSepet");
    tanim.sayfa = QStringLiteral("tabSepet");
    tanim.yazi = tr("Sepet");
    tanim.simge = QIcon(ProgramResmi(TResim::Sepet, 32));
    tanim.sira = 20;
    // Ctrl+S (ackSepet): the page with its button pressed, the focus on the lines.
    tanim.kisayol = QKeySequence(Qt::CTRL | Qt::Key_S);
    tanim.kisayolAdi = QStringLiteral("ackSepet");
    // m_sayfa is reached through this when the shortcut fires, so it must already be set at that
    // point.
    tanim.kisayolIsi = [this] { m_sayfa->satirlaraOdaklan(); };
    QWidget* tab = kabuk.sayfaEkle(tanim);

    TSepetOrtami ortam;
    ortam.db = &kabuk.db();
    ortam.kullanici = &o.user();
    ortam.ayarlar = &o.properties();
    ortam.ayar = &o.ayar();
    // The basket lookups load the chosen customer like the customer switch does.
    ortam.musteriYukle = [&o](const QString& kod) {
        if (IMusteriServisi* m = o.servisler().musteri)
            m->musteriYukle(kod);
    };
    ortam.girisYapildi = [&o] { return o.girisYapildi(); };
    // ortam only borrows the redirect; m_odeme keeps it alive for the page.
    m_odeme = std::make_unique<TOdemeYonlendirici>(o);
    ortam.odeme = m_odeme.get();
    m_sayfa = new TSepetSayfasi(ortam, tab);
    // This relies on sayfaEkle giving the tab a layout.
    tab->layout()->addWidget(m_sayfa);
    // "Excel'e Aktar" of the basket for the sales-support desk, through the shared export.
    m_sayfa->setExcelAktarim([&o](QTableView* grid) {
        if (IGridAktarimServisi* a = o.servisler().aktarim)
            a->excelAktar(*grid->model(), QStringLiteral("Sepet"), gorunurKolonlar(grid));
    });
    // The shortcuts work from every page.
    for (QAction* a : m_sayfa->kisayollar())
        kabuk.kisayolEkle(a);

    // nullopt means no question was needed, true lets the shell close, and false cancels and
    // brings the basket tab forward. sepetteSatirVarMi first switches the page to the Tumu scope
    // and reloads.
    kabuk.kapanisSorusuEkle([this, &kabuk]() -> std::optional<bool> {
        if (!m_sayfa->sepetteSatirVarMi())
            return std::nullopt;
        if (OnayAl(tr("Sepetinizde ürün bulunmaktadır. Göndermeden çıkmak istiyormusunuz.")))
            return true;
        kabuk.sayfaGoster(QStringLiteral("tabSepet"));
        return false;
    });
    // The server names the discount columns; they are known once the switches are loaded.
    connect(&o, &TOturum::ayarlarYuklendi, this, [this] { m_sayfa->iskontoBasliklari(); });
    // The step always reports true after the check.
    kabuk.acilisAdimiEkle(TAcilisAdimi::VadeUyarisi, [this] {
        m_sayfa->VadeKontrol();
        return true;
    });

    TButonTanimi vade;
    vade.ad = QStringLiteral("btnVade");
    vade.ipucu = tr("Ortalama Vade Hesabı");
    vade.simge = kabuk.pencere()->style()->standardIcon(QStyle::SP_FileDialogInfoView);
    vade.sira = 20;
    // A new calculator is created for each click and destroyed when it closes, so nothing carries
    // over between openings.
    vade.is = [&kabuk] {
        TFrmVade f(kabuk.pencere());
        f.exec();
    };
    kabuk.butonEkle(vade);
}

void TSepetModulu::SepeteUrunEkle(const QString& stokKodu, const QString& yer)
{
    m_sayfa->SepeteUrunEkle(stokKodu, yer);
}

void TSepetModulu::sepetiYenile() { m_sayfa->actSepetOpenExecute(); }

QString TSepetModulu::sepeteSatirEkle(const QString& stokKodu, double miktar)
{
    // The session's EnFazlaMiktar is passed as the quantity limit.
    return sepeteSessizEkle(m_kabuk->db(), m_kabuk->oturum().user(), stokKodu, miktar,
                            m_kabuk->oturum().ayar().EnFazlaMiktar);
}
TSepetTopluSonuc TSepetModulu::sepeteSatirlarEkle(const QList<TSepetTopluSatir>& satirlar)
{
    TSepetTopluSonuc s = sepeteTopluEkle(m_kabuk->db(), m_kabuk->oturum().user(), satirlar,
                                         m_kabuk->oturum().ayar().EnFazlaMiktar);
    // The page reloads only when at least one line was written.
    if (s.yazildi)
        m_sayfa->actSepetOpenExecute();
    return s;
}

void TSepetModulu::teklifIste(const QString& stokKodu)
{
    const TUrunBilgisi u = urunBilgisi(m_kabuk->db(), stokKodu, m_kabuk->oturum().user());
    // The parent is the active modal dialog when there is one, so the offer dialog opens over it
    // and not behind it.
    QWidget* ust = QApplication::activeModalWidget() ? QApplication::activeModalWidget() : m_kabuk->pencere();
    TfrmTeklifEkle dlg(m_kabuk->db(), m_kabuk->oturum().user(), u, m_kabuk->oturum().ayar().EnFazlaMiktar, ust);
    dlg.exec();
}

void TSepetModulu::iskontoKolonlari(const QList<bool>& gorunur) { m_sayfa->iskontoKolonlari(gorunur); }

} // namespace kv

/*
 * Hooks the messaging features into the application shell. kur must run first: it stores the
 * shell, registers the module as the session's alert service, and creates the buttons, shortcuts,
 * banner panel, scrolling strip, footer, timers and a start-up step. The announcement and
 * scrolling-text handlers stop their own timer, work inside a try block and restart the timer
 * through TYenidenBaslat unless the session is closing. Banners and footer rotate through m_sol,
 * m_sag and m_footer, which both the timers and the arrow buttons advance, and the dialogs run
 * modally over the main window.
 */
#include "messages/ui/MesajModulu.h"

#include "core/KervanError.h"
#include "core/Oturum.h"
#include "core/ProgramUser.h"
#include "core/Properties.h"
#include "messages/Duyurular.h"
#include "messages/IstekSikayet.h"
#include "messages/Kisayollar.h"
#include "messages/MesajSql.h"
#include "messages/ui/KayanYazi.h"
#include "messages/ui/MasaustuUyari.h"
#include "messages/ui/frmBildirim.h"
#include "messages/ui/frmCalculator.h"
#include "messages/ui/frmIstekSikayet.h"
#include "messages/ui/frmTumMesajlar.h"
#include "messages/ui/frmTusBilgi.h"
#include "db/SirketBaglanti.h"

#include "widgets/OlayIzleyici.h"
#include <QAction>
#include <QComboBox>
#include <QDesktopServices>
#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <climits>

namespace kv {

namespace {

// Restarts a timer when the scope ends, whatever happened in it.
struct TYenidenBaslat
{
    // Null means nothing is restarted.
    QTimer* t;
    // Checked only at scope end; an empty function means the timer is always restarted.
    std::function<bool()> baslasin;
    // Also runs while an exception unwinds, so a failed step still restarts the timer.
    ~TYenidenBaslat()
    {
        if (t && (!baslasin || baslasin()))
            t->start();
    }
};

QToolButton* okTusu(QWidget* parent, const char* ad, QStyle::StandardPixmap simge, const QString& ipucu)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(QLatin1String(ad));
    b->setIcon(parent->style()->standardIcon(simge));
    b->setToolTip(ipucu);
    b->setAutoRaise(true);
    b->setFixedSize(22, 22);
    // No focus, so clicking an arrow leaves the focus where it was; the 22-pixel size fits the
    // 24-pixel spacing used in okTuslariniYerlestir.
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

} // namespace

TMesajModulu::TMesajModulu()
{
    // A replaceable member; bannerCiftTik calls it only when it is set.
    adresAc = [](const QUrl& u) { QDesktopServices::openUrl(u); };
}

TMesajModulu::~TMesajModulu()
{
    // Clears the service slot only if it still points here, so a newer registration stays in
    // place.
    if (m_kabuk && m_kabuk->oturum().servisler().uyari == this)
        m_kabuk->oturum().servisler().uyari = nullptr;
}

void TMesajModulu::kur(IKabuk& kabuk)
{
    m_kabuk = &kabuk;
    TOturum& o = kabuk.oturum();
    QStyle* stil = kabuk.pencere()->style();
    // The announcement source is built from the shell's connection and user, and it lives as long
    // as the module.
    m_duyurular = std::make_unique<TDuyuruKaynagi>(kabuk.db(), o.user());
    o.servisler().uyari = this;

    TButonTanimi istek;
    istek.ad = QStringLiteral("btnIstekSikayet");
    istek.yazi = tr("İstek Öneri");
    istek.simge = stil->standardIcon(QStyle::SP_MessageBoxQuestion);
    istek.yer = TButonTanimi::AnaCubuk;
    istek.sira = 70;
    istek.is = [this] { istekSikayet(); };
    kabuk.butonEkle(istek);

    TButonTanimi tuslar;
    tuslar.ad = QStringLiteral("RzToolButton1");
    tuslar.ipucu = tr("Kısayol Tuşları");
    tuslar.simge = stil->standardIcon(QStyle::SP_TitleBarContextHelpButton);
    tuslar.sira = 10;
    tuslar.is = [this] { tusBilgisi(); };
    kabuk.butonEkle(tuslar);

    TButonTanimi mesajlar;
    mesajlar.ad = QStringLiteral("btnTumMesajlar");
    mesajlar.ipucu = tr("Tüm Mesajları Göster");
    mesajlar.simge = stil->standardIcon(QStyle::SP_MessageBoxWarning);
    mesajlar.sira = 30;
    mesajlar.is = [this] { tumMesajlar(); };
    kabuk.butonEkle(mesajlar);

    auto* ackCalculator = new QAction(tr("Hesap Makinası"), kabuk.pencere());
    ackCalculator->setObjectName(QStringLiteral("ackCalculator"));
    ackCalculator->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
    connect(ackCalculator, &QAction::triggered, this, [this] { hesapMakinesi(); });
    kabuk.kisayolEkle(ackCalculator);

    // The banners above the search page's filters, with their arrows over the right edge.
    if (QWidget* tab = kabuk.sayfa(QStringLiteral("tabArama"))) {
        m_pnlBanner = new QWidget(tab);
        m_pnlBanner->setObjectName(QStringLiteral("pnlBanner"));
        m_pnlBanner->setFixedHeight(110);
        auto* d = new QHBoxLayout(m_pnlBanner);
        d->setContentsMargins(0, 0, 0, 0);
        m_imgLeft = new TBannerResmi(m_pnlBanner);
        m_imgLeft->setObjectName(QStringLiteral("imgLeftBanner"));
        m_imgRight = new TBannerResmi(m_pnlBanner);
        m_imgRight->setObjectName(QStringLiteral("imgRightBanner"));
        d->addWidget(m_imgLeft, 1);
        d->addWidget(m_imgRight, 1);
        // The arrows are children of the panel that sit outside its layout, so they float over the
        // pictures at the spots okTuslariniYerlestir picks.
        m_btnPrior = okTusu(m_pnlBanner, "btnPrior", QStyle::SP_ArrowLeft, tr("Geri"));
        m_btnNext = okTusu(m_pnlBanner, "btnNext", QStyle::SP_ArrowRight, tr("İleri"));
        connect(m_btnNext, &QToolButton::clicked, this, &TMesajModulu::btnNextClick);
        connect(m_btnPrior, &QToolButton::clicked, this, &TMesajModulu::btnPriorClick);
        connect(m_imgLeft, &TBannerResmi::ciftTiklandi, this, [this] { bannerCiftTik(m_sol, false); });
        connect(m_imgRight, &TBannerResmi::ciftTiklandi, this, [this] { bannerCiftTik(m_sag, false); });
        for (TBannerResmi* r : {m_imgLeft, m_imgRight}) {
            connect(r, &TBannerResmi::ileri, this, &TMesajModulu::btnNextClick);
            connect(r, &TBannerResmi::geri, this, &TMesajModulu::btnPriorClick);
        }
        // If the tab has no vertical layout, the panel stays an unplaced child of the tab.
        if (auto* l = qobject_cast<QVBoxLayout*>(tab->layout()))
            l->insertWidget(0, m_pnlBanner);
        // Hidden until the server settings say otherwise.
        m_pnlBanner->hide();
        new TOlayIzleyici(m_pnlBanner, {QEvent::Resize, QEvent::Show}, [this] { okTuslariniYerlestir(); });

        auto* actBanner = new QAction(tr("Banner Açma"), kabuk.pencere());
        actBanner->setObjectName(QStringLiteral("actBanner"));
        actBanner->setShortcut(QKeySequence(Qt::Key_F11));
        // The rotation goes on while the panel is hidden.
        connect(actBanner, &QAction::triggered, this, [this] { m_pnlBanner->setVisible(!m_pnlBanner->isVisible()); });
        kabuk.kisayolEkle(actBanner);
    }

    // The scrolling-text strip and the footer under the work area, shown by the server switches.
    m_ledHaber = new TKayanYazi;
    m_ledHaber->setObjectName(QStringLiteral("ledHaber"));
    m_ledHaber->setMinimumHeight(22);
    m_ledHaber->hide();
    kabuk.altSeritEkle(m_ledHaber);
    auto* pnlFooter = new QWidget;
    pnlFooter->setObjectName(QStringLiteral("pnlFooter"));
    pnlFooter->setFixedHeight(o.properties().FooterHeight);
    auto* fd = new QVBoxLayout(pnlFooter);
    fd->setContentsMargins(0, 0, 0, 0);
    m_imgFooter = new TBannerResmi(pnlFooter);
    m_imgFooter->setObjectName(QStringLiteral("imgFooter"));
    fd->addWidget(m_imgFooter);
    // The footer arrows sit on the footer picture itself.
    m_btnFooterPrior = okTusu(m_imgFooter, "btnFooterPrior", QStyle::SP_ArrowLeft, tr("Geri"));
    m_btnFooterNext = okTusu(m_imgFooter, "btnFooterNext", QStyle::SP_ArrowRight, tr("İleri"));
    connect(m_btnFooterNext, &QToolButton::clicked, this, &TMesajModulu::btnFooterNextClick);
    connect(m_btnFooterPrior, &QToolButton::clicked, this, &TMesajModulu::btnFooterPriorClick);
    connect(m_imgFooter, &TBannerResmi::ciftTiklandi, this, [this] { bannerCiftTik(m_footer, true); });
    connect(m_imgFooter, &TBannerResmi::ileri, this, &TMesajModulu::btnFooterNextClick);
    connect(m_imgFooter, &TBannerResmi::geri, this, &TMesajModulu::btnFooterPriorClick);
    new TOlayIzleyici(m_imgFooter, {QEvent::Resize, QEvent::Show}, [this] { okTuslariniYerlestir(); });
    pnlFooter->hide();
    kabuk.altSeritEkle(pnlFooter);

    const auto zamanlayici = [](const char* ad, int aralik, bool acilista, std::function<void()> tik) {
        TZamanlayiciTanimi t;
        t.ad = QLatin1String(ad);
        t.aralik = aralik;
        t.acilistaBasla = acilista;
        t.tik = std::move(tik);
        return t;
    };
    // tmrYuruyenYazi, tmrReklam and tmrReklam2 are flagged to start at opening; tmrBanner and
    // tmrFooter are left to the settings handler.
    m_tmrYuruyenYazi = kabuk.zamanlayiciEkle(zamanlayici("tmrYuruyenYazi", 30000, true, [this] { tmrYuruyenYaziTimer(); }));
    m_tmrReklam = kabuk.zamanlayiciEkle(zamanlayici("tmrReklam", 302000, true, [this] { tmrReklamTimer(); }));
    TZamanlayiciTanimi reklam2 = zamanlayici("tmrReklam2", 300000, true, [this] { tmrReklam2Timer(); });
    // Minutes from the server; kept within what a timer can hold.
    reklam2.acilisAraligi = [&o] {
        // The value is computed in 64 bits before the bound is applied: MessageTime 5 gives 330000
        // ms, and a negative value gives 0.
        return int(qBound<qint64>(0, qint64(o.ayar().MessageTime) * 60000 + 30000, qint64(INT_MAX)));
    };
    m_tmrReklam2 = kabuk.zamanlayiciEkle(reklam2);
    m_tmrBanner = kabuk.zamanlayiciEkle(zamanlayici("tmrBanner", 18000, false, [this] { bannerTik(); }));
    m_tmrFooter = kabuk.zamanlayiciEkle(zamanlayici("tmrFooter", 18000, false, [this] { footerTik(); }));

    kabuk.acilisAdimiEkle(TAcilisAdimi::GirisDuyurusu, [this] {
        girisDuyurusuGoster();
        return true;
    });

    // Visibility follows the settings even while the session is closing; only the timers are held
    // back then.
    connect(&o, &TOturum::ayarlarYuklendi, this, [this, &o, pnlFooter](const TSunucuAyarlari& s) {
        m_ledHaber->setVisible(s.yuruyenYaziGoster);
        pnlFooter->setVisible(s.footerGoster);
        if (m_pnlBanner)
            m_pnlBanner->setVisible(s.bannerBaslat);
        if (o.kapaniyorMu())
            return;
        // Both start with a tick of their own, then follow the server's period.
        if (s.footerGoster) {
            // The interval is set before start, so the first wait already uses the server's
            // period.
            m_tmrFooter->setInterval(s.bannerAraligi);
            m_tmrFooter->start();
            footerTik();
        }
        if (s.bannerBaslat) {
            m_tmrBanner->setInterval(s.bannerAraligi);
            m_tmrBanner->start();
            bannerTik();
        }
    });
}

// ---- announcements ----

void TMesajModulu::duyuruGoster(const TDuyuru& d, TDuyuruModu mod)
{
    TfrmBildirim dlg(d, m_kabuk->oturum().properties().Company(), m_kabuk->pencere());
    // exec blocks in a nested event loop until the dialog closes.
    dlg.exec();
    // Closing by any means records a periodic announcement.
    m_duyurular->kapandi(d, mod);
}

void TMesajModulu::siradakiniGoster(const std::function<std::optional<TDuyuru>()>& sonraki, TDuyuruModu mod)
{
    // Bounded: each skipped picture leaves the queue, but the list is the database's.
    for (int i = 0; i < 20; ++i) {
        const std::optional<TDuyuru> d = sonraki();
        if (!d)
            return;
        // For an announcement that cannot be shown, the start-up search ends at once; in other
        // modes kapandi records it, so the next sonraki call can yield another.
        if (TDuyuruKaynagi::gosterilebilir(*d)) {
            duyuruGoster(*d, mod);
            return;
        }
        if (mod == TDuyuruModu::Giris)
            return;
        m_duyurular->kapandi(*d, mod);
    }
}

// A greeting is not worth stopping the start for: without a connection or with a failing
// statement the program goes on without it.
void TMesajModulu::girisDuyurusuGoster()
{
    if (!m_kabuk->db().bagliMi())
        return;
    // Only database errors are swallowed; any other exception still reaches the caller.
    try {
        siradakiniGoster([this] { return m_duyurular->girisDuyurusu(); }, TDuyuruModu::Giris);
    } catch (const TVeritabaniHata&) {
    }
}

void TMesajModulu::tmrReklamTimer()
{
    TOturum& o = m_kabuk->oturum();
    // Stopped first because the popup's exec runs a nested event loop, in which the timer could
    // fire again and open a second popup.
    m_tmrReklam->stop();
    // Restarts when this handler returns, unless the session is closing.
    TYenidenBaslat b{m_tmrReklam, [&o] { return !o.kapaniyorMu(); }};
    try {
        siradakiniGoster([this] { return m_duyurular->yeniDuyuru(); }, TDuyuruModu::Ilk);
    } catch (...) {
        // A periodic popup never interrupts the user with an error.
    }
}

void TMesajModulu::tmrReklam2Timer()
{
    TOturum& o = m_kabuk->oturum();
    m_tmrReklam2->stop();
    TYenidenBaslat b{m_tmrReklam2, [&o] { return !o.kapaniyorMu(); }};
    try {
        const int dakika = o.ayar().MessageTime;
        // The current MessageTime is read at each tick and handed to the repeat query.
        siradakiniGoster([this, dakika] { return m_duyurular->tekrarDuyuru(dakika); }, TDuyuruModu::Tekrar);
    } catch (...) {
    }
}

// ---- scrolling text ----

void TMesajModulu::tmrYuruyenYaziTimer()
{
    TOturum& o = m_kabuk->oturum();
    m_tmrYuruyenYazi->stop();
    // A text of 0 seconds stays on the strip: the timer is not started again.
    TYenidenBaslat b{m_tmrYuruyenYazi, [this, &o] { return !o.kapaniyorMu() && m_tmrYuruyenYazi->interval() > 0; }};
    try {
        bool okundu = false;
        const auto yazi = m_yazilar.tik([this, &o] { return yuruyenYazilariOku(m_kabuk->db(), o.user()); }, &okundu);
        // The strip speed is read again only when the list is, which is once per cycle.
        if (okundu)
            m_ledHaber->setGecikme(o.ayar().YaziHizi);
        // Without a text, the strip keeps its previous text and the timer keeps its previous
        // interval.
        if (yazi) {
            // Stopping before setMetin and starting after it restarts the scroll from the right
            // edge; baslat does nothing for an empty text.
            m_ledHaber->durdur();
            m_ledHaber->setMetin(yazi->yazi);
            m_ledHaber->baslat();
            // Seconds become milliseconds: 15 gives 15000, while 0 or less gives 0, which leaves
            // the timer stopped.
            m_tmrYuruyenYazi->setInterval(int(qBound<qint64>(0, qint64(yazi->sure) * 1000, qint64(INT_MAX))));
        }
    } catch (...) {
    }
}

// ---- banners ----

void TMesajModulu::bannerleriGoster()
{
    // Without the search page there is no banner panel to fill.
    if (!m_imgLeft)
        return;
    const TBannerGirisi* s = m_sol.gecerli();
    // When there is no entry, an empty array is passed, which clears the picture.
    m_imgLeft->setResim(s ? s->resim : QByteArray());
    const TBannerGirisi* r = m_sag.gecerli();
    m_imgRight->setResim(r ? r->resim : QByteArray());
    okTuslariniYerlestir();
}

void TMesajModulu::footerGoster()
{
    const TBannerGirisi* f = m_footer.gecerli();
    m_imgFooter->setResim(f ? f->resim : QByteArray());
    okTuslariniYerlestir();
}

void TMesajModulu::bannerTik()
{
    // Counts steps, failed ones included, since it rises before the try.
    ++m_bannerAdimi;
    try {
        TSirketBaglanti& db = m_kabuk->db();
        const int tekrar = m_kabuk->oturum().ayar().BannerTekrar;
        // Both sides use the same BannerTekrar setting, and each reads from its own procedure.
        m_sol.tik([&db] { return bannerGirisleri(db.sorgu(MesajSql::bannerSol())); }, tekrar);
        m_sag.tik([&db] { return bannerGirisleri(db.sorgu(MesajSql::bannerSag())); }, tekrar);
        bannerleriGoster();
    } catch (...) {
        // The banners are decoration: a failed step waits for the next.
    }
}

// Like the banners, a failed footer step is dropped: an error window every few seconds would
// stand between the user and the work.
void TMesajModulu::footerTik()
{
    ++m_footerAdimi;
    try {
        TSirketBaglanti& db = m_kabuk->db();
        m_footer.tik([&db] { return bannerGirisleri(db.sorgu(MesajSql::footer())); },
                     m_kabuk->oturum().ayar().BannerTekrar);
        footerGoster();
    } catch (...) {
    }
}

void TMesajModulu::btnNextClick()
{
    // The arrows do nothing until both sides have been read; after that they move both sides
    // together.
    if (!m_sol.okundu() || !m_sag.okundu())
        return;
    m_sol.ileri();
    m_sag.ileri();
    bannerleriGoster();
}

void TMesajModulu::btnPriorClick()
{
    if (!m_sol.okundu() || !m_sag.okundu())
        return;
    m_sol.geri();
    m_sag.geri();
    bannerleriGoster();
}

void TMesajModulu::btnFooterNextClick()
{
    if (!m_footer.okundu())
        return;
    m_footer.ileri();
    footerGoster();
}

void TMesajModulu::btnFooterPriorClick()
{
    if (!m_footer.okundu())
        return;
    m_footer.geri();
    footerGoster();
}

void TMesajModulu::bannerCiftTik(const TBannerDongusu& d, bool footer)
{
    QTimer* t = footer ? m_tmrFooter : m_tmrBanner;
    // The rotation pauses during the action and restarts afterwards only if it was running.
    const bool calisiyordu = t->isActive();
    t->stop();
    TYenidenBaslat b{calisiyordu ? t : nullptr, {}};
    QWidget* tab = m_kabuk->sayfa(QStringLiteral("tabArama"));
    auto* edt = tab ? tab->findChild<QLineEdit*>(QStringLiteral("edtHizliArama")) : nullptr;
    auto* cmb = tab ? tab->findChild<QComboBox*>(QStringLiteral("cmbMarka")) : nullptr;
    // For the top banners, the destructor empties the search field and the brand at every exit,
    // including after a search below has been triggered; footer pictures never clear them. Because
    // it is declared after b, it runs before the timer restarts.
    struct TTemizle
    {
        bool temizle;
        QLineEdit* edt;
        QComboBox* cmb;
        ~TTemizle()
        {
            if (!temizle)
                return;
            if (edt)
                edt->clear();
            if (cmb)
                cmb->setCurrentIndex(-1);
        }
    } temizle{!footer, edt, cmb};
    const TBannerGirisi* g = d.gecerli();
    if (!g)
        return;
    const TBannerIsi is = bannerIsi(*g);
    // The search runs only when both search widgets were found.
    if (is.ara && edt && cmb) {
        m_kabuk->sayfaGoster(QStringLiteral("tabArama"));
        edt->setText(is.aramaText);
        // An empty brand, or one not in the list, leaves no selection; the match ignores case.
        cmb->setCurrentIndex(is.marka.isEmpty() ? -1 : cmb->findText(is.marka, Qt::MatchFixedString));
        if (auto* bul = tab->findChild<QAction*>(QStringLiteral("actBul")))
            bul->trigger();
    }
    // A single entry can both run a search and open an address.
    if (is.adres && adresAc)
        adresAc(*is.adres);
}

void TMesajModulu::okTuslariniYerlestir()
{
    if (m_pnlBanner && m_imgLeft) {
        const int w = m_pnlBanner->width();
        // The banner arrows go top-right when the left picture is at least 250 pixels wide, at 736
        // and 760 on an 800-pixel panel; otherwise they go top-left at 4 and 28.
        if (m_imgLeft->width() >= 250) {
            m_btnNext->move(w - 40, 4);
            m_btnPrior->move(w - 64, 4);
        } else {
            m_btnPrior->move(4, 4);
            m_btnNext->move(28, 4);
        }
        // Raised so the pictures never cover them.
        m_btnNext->raise();
        m_btnPrior->raise();
    }
    if (m_imgFooter) {
        const int w = m_imgFooter->width();
        // The footer uses its own picture width, with a 900-pixel threshold.
        if (w >= 900) {
            m_btnFooterPrior->move(w - 64, 2);
            m_btnFooterNext->move(w - 40, 2);
        } else {
            m_btnFooterPrior->move(4, 2);
            m_btnFooterNext->move(28, 2);
        }
    }
}

// ---- dialogs ----

void TMesajModulu::istekSikayet()
{
    TIstekSikayet istek(m_kabuk->db(), m_kabuk->oturum().user());
    TfrmIstekSikayet d(istek, m_kabuk->pencere());
    d.exec();
}

void TMesajModulu::tusBilgisi()
{
    QList<TKayitliKisayol> kayitli;
    // The dialog gets every shortcut action the shell holds, each with its name, text and key.
    for (QAction* a : m_kabuk->kisayollar())
        kayitli.append({a->objectName(), a->text(), a->shortcut()});
    const bool plasiyer = m_kabuk->oturum().user().plasiyerMi();
    TfrmTusBilgi d(kisayolListesi(kayitli, plasiyer), plasiyer, m_kabuk->pencere());
    d.exec();
}

void TMesajModulu::hesapMakinesi()
{
    TfrmCalculator d(m_kabuk->pencere());
    d.exec();
}

void TMesajModulu::tumMesajlar()
{
    TfrmTumMesajlar d(tumMesajlariOku(m_kabuk->db(), m_kabuk->oturum().user()), m_kabuk->pencere());
    d.exec();
}

// ---- desktop alert ----

void TMesajModulu::PopupMessage(const QString& metin, int sayi, std::function<void()> tiklaninca)
{
    // Before kur, the alert has no parent window and a click on it only runs the callback.
    QWidget* ana = m_kabuk ? m_kabuk->pencere() : nullptr;
    // Owned by the main window until it closes itself at the end of the fade.
    auto* u = new TMasaustuUyari(metin, sayi, [ana, tiklaninca = std::move(tiklaninca)] {
        // A click brings the main window back, restoring it if it is minimized, before the
        // caller's callback runs.
        if (ana) {
            if (ana->isMinimized())
                ana->showNormal();
            ana->raise();
            ana->activateWindow();
        }
        if (tiklaninca)
            tiklaninca();
    }, ana);
    // baslat places the window and starts the fade.
    u->baslat();
}

} // namespace kv

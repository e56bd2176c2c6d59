/*
 * Builds the sales-support page that lists orders waiting for approval and acts on them. Each
 * refresh, from the timer or from Yenile, reads the pending orders through TSiparisTakip, adds
 * display columns for the shipment kind and the lock, loads them into the grid, stamps the time
 * and then lets uyariKarari decide on a sound or a desktop popup. Opening an order checks its lock
 * twice, first from the loaded row and then from the database, before the detayGoster hook runs;
 * the list is re-read afterwards. The owner sets the hooks bakiliyor, detayGoster and listeyeGec,
 * and each one is tested before it is called.
 */
#include "orders/ui/SiparisOnaySayfasi.h"

#include "core/DuzMetin.h"
#include "core/Bayrak.h"
#include "core/Notices.h"
#include "core/Oturum.h"
#include "core/ProgramUser.h"
#include "core/YerlesimDeposu.h"
#include "orders/ui/frmSiparisKilit.h"
#include "widgets/Kabuk.h"
#include "widgets/ListeSayfasi.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QPushButton>
#include <QSoundEffect>
#include <QTableView>
#include <QHelpEvent>
#include <QTime>
#include <QToolTip>
#include <QVBoxLayout>

namespace kv {

namespace {

QList<TListeKolonu> kolonlar()
{
    using B = TBicim;
    // KILIT_SEBEP is the only column whose last flag is false, yet eventFilter still reads its
    // value for the lock tooltip.
    return {{QStringLiteral("KILIT_SEBEP"), QObject::tr("Sebep"), B::Metin, 0, 100, false},
            {QStringLiteral("siparis_no"), QObject::tr("Sipariş No"), B::Metin, 0, 75, true},
            {QStringLiteral("tarih"), QObject::tr("Sipariş Tarihi"), B::TarihSaat, 0, 115, true},
            {QStringLiteral("SEVKTIPI_METIN"), QObject::tr("Sevk Tipi"), B::Metin, 0, 90, true},
            {QStringLiteral("SEVKFIRMA"), QObject::tr("Sevk Firma"), B::Metin, 0, 110, true},
            {QStringLiteral("KILIT_METIN"), QObject::tr("Kilit"), B::Metin, 0, 45, true},
            {QStringLiteral("cari_kodu"), QObject::tr("Cari Kodu"), B::Metin, 0, 85, true},
            {QStringLiteral("muhasebe_onay"), QObject::tr("Muhasebe Onay"), B::Metin, 0, 60, true},
            {QStringLiteral("cari_isim"), QObject::tr("Cari İsim"), B::Metin, 0, 220, true},
            {QStringLiteral("genel_toplam"), QObject::tr("Tutar"), B::Ondalik, 2, 95, true},
            {QStringLiteral("siparis_not"), QObject::tr("Siparis Not"), B::Metin, 0, 220, true}};
}

// The shown texts of the shipment kind and the lock, beside the raw columns.
TSonuc gosterimli(const TSonuc& s)
{
    // The two names are appended in the same order as the two values pushed onto each row below,
    // so every row stays as long as the column list.
    QStringList kolonlar = s.columns();
    kolonlar << QStringLiteral("SEVKTIPI_METIN") << QStringLiteral("KILIT_METIN");
    QVector<QVector<QVariant>> satirlar;
    satirlar.reserve(s.rowCount());
    for (int r = 0; r < s.rowCount(); ++r) {
        QVector<QVariant> x = s.rowValues(r);
        const QString sevk = s.text(r, QStringLiteral("SEVKTIPI"));
        // Example: SEVKTIPI "A" becomes "ACİL SEVK", while an unknown code such as "X" is shown
        // unchanged.
        x << (sevk == QLatin1String("N")   ? QObject::tr("NORMAL SEVK")
              : sevk == QLatin1String("A") ? QObject::tr("ACİL SEVK")
                                           : sevk);
        // Left empty so that only the padlock drawn by the delegate appears in this cell.
        x << QString(); // drawn as a lock by TKilitResmi
        satirlar << x;
    }
    return TSonuc(kolonlar, satirlar);
}

// The lock column: a small padlock for a locked order, nothing otherwise.
class TKilitResmi : public QStyledItemDelegate
{
public:
    TKilitResmi(const TListeModel* model, QObject* parent) : QStyledItemDelegate(parent), m_model(model) {}
    void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override
    {
        // The normal cell (selection, background) is painted first, and the padlock goes on top of
        // it.
        QStyledItemDelegate::paint(p, o, i);
        if (!harfEvet(m_model->metin(i.row(), QStringLiteral("kilitli"))))
            return;
        // b is the cell's shorter side minus a 6 px margin. For a 20×45 cell, b = 14, and the body
        // is 14 wide and 8.4 tall, with its top 2.1 px above the cell centre.
        const int b = qMin(o.rect.height(), o.rect.width()) - 6;
        const QRectF govde(o.rect.center().x() - b / 2.0, o.rect.center().y() - b / 2.0 + b * 0.35, b, b * 0.6);
        // save/restore keeps the pen and antialiasing from leaking into the other cells painted
        // with the same painter.
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        p->setPen(QPen(QColor(120, 90, 0), 1.6));
        // Qt measures angles in sixteenths of a degree, so 0 to 180*16 is the upper half of an
        // ellipse centred on the body's top edge: the shackle.
        p->drawArc(QRectF(govde.left() + b * 0.2, govde.top() - b * 0.4, b * 0.6, b * 0.8), 0, 180 * 16);
        p->fillRect(govde, QColor(218, 165, 32));
        p->drawRect(govde);
        p->restore();
    }

private:
    const TListeModel* m_model;
};

// Keys in the shell's layout store for the three checkboxes; a key that is missing reads as
// checked.
const QString kSes = QStringLiteral("SiparisOnay/Ses");
const QString kMesaj = QStringLiteral("SiparisOnay/Mesaj");
const QString kKilitliler = QStringLiteral("SiparisOnay/KilitlilerGelmesin");

} // namespace

TSiparisOnaySayfasi::TSiparisOnaySayfasi(IKabuk& kabuk, QWidget* parent)
    : QWidget(parent), m_kabuk(kabuk), m_takip(kabuk.db())
{
    setObjectName(QStringLiteral("pnlSiparisOnay"));
    auto* d = new QVBoxLayout(this);
    auto* ust = new QHBoxLayout;
    // The lambda captures by reference only for use inside the constructor. The toggled handler
    // outlives it, so it captures this and the key by value.
    const auto kutu = [&](const char* ad, const QString& yazi, const QString& anahtar) {
        auto* c = new QCheckBox(yazi, this);
        c->setObjectName(QLatin1String(ad));
        c->setChecked(kabuk.yerlesim().isaret(anahtar, true));
        connect(c, &QCheckBox::toggled, this, [this, anahtar](bool on) { m_kabuk.yerlesim().setIsaret(anahtar, on); });
        ust->addWidget(c);
        return c;
    };
    m_ses = kutu("chkSes", tr("Ses"), kSes);
    m_mesaj = kutu("chkMesaj", tr("Mesaj"), kMesaj);
    m_kilitliler = kutu("chkKilitliler", tr("Kilitliler Gelmesin"), kKilitliler);
    const auto buton = [&](const char* ad, const QString& yazi, void (TSiparisOnaySayfasi::*is)()) {
        auto* b = new QPushButton(yazi, this);
        b->setObjectName(QLatin1String(ad));
        // clicked(bool) is connected to slots that take no argument, so the checked flag is
        // dropped.
        connect(b, &QPushButton::clicked, this, is);
        ust->addWidget(b);
    };
    buton("btnYenile", tr("Yenile"), &TSiparisOnaySayfasi::yenile);
    buton("btnSiparisAc", tr("Sipariş Aç"), &TSiparisOnaySayfasi::SiparisAc);
    buton("btnKilitle", tr("Kilitle / Aç"), &TSiparisOnaySayfasi::KilitleAc);
    buton("btnAktar", tr("Bekleyen Siparişleri Aktar"), &TSiparisOnaySayfasi::BekleyenleriAktar);
    ust->addStretch();
    m_sonYenileme = new QLabel(this);
    m_sonYenileme->setObjectName(QStringLiteral("lblSonYenileme"));
    ust->addWidget(m_sonYenileme);
    d->addLayout(ust);
    m_liste = new TListeSayfasi(QStringLiteral("grdSiparisOnay"), kolonlar(), this);
    m_liste->setYerlesim(&kabuk.yerlesim());
    // Selecting a row opens the order just as the "Sipariş Aç" button does.
    connect(m_liste, &TListeSayfasi::satirSecildi, this, &TSiparisOnaySayfasi::SiparisAc);
    // Tooltip events go to the viewport, not to the table itself, so the filter is installed
    // there.
    m_liste->grid()->viewport()->installEventFilter(this);
    // The lock column is found by its field name, so the delegate follows the column even if the
    // column order changes. The delegate is parented to the list and is deleted with it.
    for (int c = 0; c < m_liste->model()->kolonlar().size(); ++c)
        if (m_liste->model()->kolonlar().at(c).alan == QLatin1String("KILIT_METIN"))
            m_liste->grid()->setItemDelegateForColumn(c, new TKilitResmi(m_liste->model(), m_liste));
    d->addWidget(m_liste, 1);
}

TSiparisOnaySayfasi::~TSiparisOnaySayfasi() = default;

// Pointing at the lock of a locked order shows why it was locked.
bool TSiparisOnaySayfasi::eventFilter(QObject* nesne, QEvent* olay)
{
    // Every tooltip event on the viewport is consumed, including those that only hide the tip, so
    // the grid's own item tooltips never appear.
    if (olay->type() == QEvent::ToolTip && nesne == m_liste->grid()->viewport()) {
        const auto* h = static_cast<QHelpEvent*>(olay);
        const QModelIndex i = m_liste->grid()->indexAt(h->pos());
        const TListeModel* m = m_liste->model();
        if (i.isValid() && m->kolonlar().at(i.column()).alan == QLatin1String("KILIT_METIN") &&
            !harfHayir(m->metin(i.row(), QStringLiteral("kilitli"))))
            QToolTip::showText(h->globalPos(), duzMetinIpucu(m->metin(i.row(), QStringLiteral("KILIT_SEBEP"))),
                               m_liste->grid());
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::eventFilter(nesne, olay);
}

void TSiparisOnaySayfasi::listeyiOku()
{
    // The "Kilitliler Gelmesin" state is read on every refresh, so toggling it takes effect at the
    // next tick.
    TSonuc s = m_takip.bekleyenler(m_kilitliler->isChecked());
    m_liste->yukle(gosterimli(s));
    m_sonYenileme->setText(tr("Son yenileme: %1").arg(QTime::currentTime().toString(QStringLiteral("HH:mm:ss"))));
    // Runs after the load because uyar reads the result that the model has just received.
    uyar();
}

void TSiparisOnaySayfasi::tmrSiparisOnayTimer()
{
    try {
        listeyiOku();
    } catch (const TKervanHata&) {
        // The connection is checked after the failure: when it is gone the error is rethrown, and
        // otherwise the grid is emptied.
        if (!m_kabuk.db().bagliMi())
            throw;
        m_liste->temizle();
    }
}

void TSiparisOnaySayfasi::yenile() { listeyiOku(); }

void TSiparisOnaySayfasi::uyar()
{
    // An unset bakiliyor hook counts as nobody looking.
    const bool bakan = bakiliyor && bakiliyor();
    const auto k = uyariKarari(bakan, m_liste->model()->sonuc(), m_ses->isChecked(), m_mesaj->isChecked());
    if (!k)
        return;
    // The cursor moves to the last row before the sound or popup is triggered.
    m_liste->setCariSatir(m_liste->model()->rowCount() - 1);
    if (k->ses)
        sesCal();
    if (k->mesaj)
        if (IMasaustuUyariServisi* u = m_kabuk.oturum().servisler().uyari)
            u->PopupMessage(k->metin, k->sayi, [this] {
                if (listeyeGec)
                    listeyeGec();
            });
}

// The wave of the program's resources, played from memory; no audio device is no error.
void TSiparisOnaySayfasi::sesCal()
{
    // The effect is created on the first alert, parented to the page and reused, so the resource
    // loads only once.
    if (!m_sesEfekti) {
        m_sesEfekti = new QSoundEffect(this);
        m_sesEfekti->setSource(QUrl(QStringLiteral("qrc:/resources/wave/ses_wav.wav")));
    }
    m_sesEfekti->play();
}

void TSiparisOnaySayfasi::SiparisAc()
{
    const int r = m_liste->cariSatir();
    if (r < 0 || m_liste->model()->rowCount() == 0)
        return;
    const QString no = m_liste->model()->metin(r, QStringLiteral("siparis_no"));
    // Any value that harfHayir does not accept as "no" counts as locked.
    if (!harfHayir(m_liste->model()->metin(r, QStringLiteral("kilitli")))) {
        MesajGoster(tr("Sipariş Kilitlenmiş işlem yapamazsınız..."), mtDikkat);
        return;
    }
    // Locked by another desk since the list was read: refused as well, and the list follows.
    if (m_takip.kilitliMi(no)) {
        MesajGoster(tr("Sipariş Kilitlenmiş işlem yapamazsınız..."), mtDikkat);
        yenile();
        return;
    }
    // A non-numeric order number turns into 0 through toInt.
    if (detayGoster)
        detayGoster(no.toInt());
    // The refresh runs even when no detayGoster hook is set.
    yenile();
}

void TSiparisOnaySayfasi::KilitleAc()
{
    const int r = m_liste->cariSatir();
    if (r < 0 || m_liste->model()->rowCount() == 0)
        return;
    const TListeModel* m = m_liste->model();
    // The dialog gets the row's current lock value and lock text together with the user code. The
    // list is re-read only when the dialog reports a change.
    TfrmSiparisKilit d(m_takip, m->metin(r, QStringLiteral("siparis_no")), m->metin(r, QStringLiteral("kilitli")),
                       m->metin(r, QStringLiteral("KILIT_ACIKLAMA")), m_kabuk.oturum().user().KullaniciKodu, this);
    d.exec();
    if (d.yenilenmeli())
        yenile();
}

void TSiparisOnaySayfasi::BekleyenleriAktar()
{
    // Without an export service the button does nothing.
    IGridAktarimServisi* a = m_kabuk.oturum().servisler().aktarim;
    if (!a)
        return;
    // Each column's format comes from its first non-null value: a double gives Ondalik, an int or
    // a long long gives Tamsayi, and anything else, or a column that is entirely null, stays
    // Metin.
    const TSonuc s = m_takip.aktarilacaklar();
    QList<TListeKolonu> kolonlar;
    for (const QString& k : s.columns()) {
        TBicim b = TBicim::Metin;
        for (const auto& r : s.rows()) {
            const QVariant v = r.at(s.columnIndex(k));
            if (v.isNull())
                continue;
            if (v.typeId() == QMetaType::Double)
                b = TBicim::Ondalik;
            else if (v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong)
                b = TBicim::Tamsayi;
            break;
        }
        kolonlar.append({k, k, b, 2, 100, true});
    }
    // The model is local, so excelAktar must finish with it before this method returns.
    TListeModel model(kolonlar);
    model.setSonuc(s);
    a->excelAktar(model, QStringLiteral("BekleyenSiparisler"));
}

} // namespace kv

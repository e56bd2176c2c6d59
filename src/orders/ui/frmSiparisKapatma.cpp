/*
 * Builds one dialog that serves two desks, chosen once by the kapatma flag: order closing, or
 * turning orders into delivery notes. The flag picks the window's names and title, the grid's
 * column set, and whether the delivery-note inputs exist. The user gives an order number, a
 * customer code, or both, and presses "Stokları Getir". TBakiyeIslemleri then reads the lines into
 * the grid in the same mode. Editing either key clears the grid, so the rows on screen always
 * belong to the keys last fetched. Finishing each key checks it against the database.
 */
#include "orders/ui/frmSiparisKapatma.h"

#include "widgets/ListeSayfasi.h"
#include "widgets/frmRehber.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace kv {

namespace {

// Builds the grid's columns for the mode. Closing gets 16 entries: the order-type column, plus a
// trailing STHAR_ACIKLAMA. Delivery-note mode gets 25: stock balance and quantity to invoice after
// the remaining quantity, then the ship-to customer, the condition, the description and six
// discount columns after the sequence number. The order of the append calls is the column order.
QList<TListeKolonu> kolonlar(bool kapatma)
{
    using B = TBicim;
    // Both modes start with the document date and the document number.
    QList<TListeKolonu> k{{QStringLiteral("STHAR_TARIH"), QObject::tr("Belge Tarihi"), B::Tarih, 0, 80, true},
                          {QStringLiteral("FISNO"), QObject::tr("Belge No"), B::Metin, 0, 120, true}};
    // Only closing shows the order type, placed right after the document number.
    if (kapatma)
        k.append({QStringLiteral("SIPDURUM"), QObject::tr("Sipariş Türü"), B::Metin, 0, 70, true});
    k.append({{QStringLiteral("STRA_SIPKONT"), QObject::tr("KN"), B::Tamsayi, 0, 40, true},
              {QStringLiteral("STHAR_TESTAR"), QObject::tr("Teslim Tarihi"), B::Tarih, 0, 80, true},
              {QStringLiteral("STOK_KODU"), QObject::tr("Stok Kodu"), B::Metin, 0, 110, true},
              {QStringLiteral("STOK_ADI"), QObject::tr("Stok Adı"), B::Metin, 0, 220, true},
              {QStringLiteral("STHAR_GCMIK"), QObject::tr("Miktar"), B::Tamsayi, 0, 60, true},
              {QStringLiteral("TESLIMMIK"), QObject::tr("Teslim Miktar"), B::Tamsayi, 0, 60, true},
              {QStringLiteral("KALANMIK"), QObject::tr("Kalan Miktar"), B::Tamsayi, 0, 60, true}});
    // The stock balance and the quantity to invoice only matter when lines are shipped, not when
    // they are closed.
    if (!kapatma)
        k.append({{QStringLiteral("BAKIYE"), QObject::tr("Stok Bakiye"), B::Tamsayi, 0, 60, true},
                  {QStringLiteral("KESILECEKMIK"), QObject::tr("Kesilecek Miktar"), B::Tamsayi, 0, 70, true}});
    k.append({{QStringLiteral("STHAR_BF"), QObject::tr("Brüt Fiyat"), B::Ondalik, 2, 80, true},
              {QStringLiteral("INCKEYNO"), QObject::tr("Sıra"), B::Tamsayi, 0, 50, true}});
    if (!kapatma)
        k.append({{QStringLiteral("STHAR_CARIKOD"), QObject::tr("Tes.Cari Kodu"), B::Metin, 0, 90, true},
                  {QStringLiteral("KOSULKODU"), QObject::tr("Koşul Kodu"), B::Metin, 0, 60, true},
                  {QStringLiteral("ACIKLAMA"), QObject::tr("Açıklama"), B::Metin, 0, 100, true},
                  {QStringLiteral("STHAR_SATISK1"), QObject::tr("İsk 1"), B::Ondalik, 2, 50, true},
                  {QStringLiteral("STHAR_SATISK2"), QObject::tr("İsk 2"), B::Ondalik, 2, 50, true},
                  {QStringLiteral("STRA_SATISK3"), QObject::tr("İsk 3"), B::Ondalik, 2, 50, true},
                  {QStringLiteral("STRA_SATISK4"), QObject::tr("İsk 4"), B::Ondalik, 2, 50, true},
                  {QStringLiteral("STRA_SATISK5"), QObject::tr("İsk 5"), B::Ondalik, 2, 50, true},
                  {QStringLiteral("STRA_SATISK6"), QObject::tr("İsk 6"), B::Ondalik, 2, 50, true}});
    // These trailing entries have no title and false in their last field, unlike every titled
    // column above them.
    k.append({{QStringLiteral("STHAR_NF"), QString(), B::Ondalik, 2, 50, false},
              {QStringLiteral("DEPO_KODU"), QString(), B::Metin, 0, 50, false},
              {QStringLiteral("INC_KEY_NO"), QString(), B::Metin, 0, 50, false}});
    if (kapatma)
        k.append({QStringLiteral("STHAR_ACIKLAMA"), QString(), B::Metin, 0, 50, false});
    return k;
}

} // namespace

// m_islemler is built on the same connection as m_db. The lookups made here and the grid's rows
// therefore come from one company database.
TfrmSiparisKapatma::TfrmSiparisKapatma(TSirketBaglanti& db, bool kapatma, QWidget* parent)
    : QDialog(parent), m_db(db), m_islemler(db), m_kapatma(kapatma)
{
    // The object name differs by mode, so each mode has its own name even though one class serves
    // both.
    setObjectName(kapatma ? QStringLiteral("TfrmSiparisKapatma") : QStringLiteral("TfrmSiparisBirlestirme"));
    setWindowTitle(kapatma ? tr("Sipariş Kapatma") : tr("Sipariş İrsaliyeleştirme"));
    auto* ana = new QVBoxLayout(this);
    auto* ust = new QGridLayout;
    m_siparisNo = new QLineEdit(this);
    m_siparisNo->setObjectName(QStringLiteral("edtSiparisNo"));
    m_cariKodu = new QLineEdit(this);
    m_cariKodu->setObjectName(QStringLiteral("edtCariKodu"));
    // Makes the "..." button beside an input. It opens the picker of the given kind and copies a
    // non-empty choice into the input, then focuses it. An empty result leaves the input
    // unchanged.
    const auto rehber = [this](QLineEdit* hedef, TRehberListType tur, const char* ad) {
        auto* b = new QToolButton(this);
        b->setObjectName(QLatin1String(ad));
        b->setText(QStringLiteral("..."));
        connect(b, &QToolButton::clicked, this, [this, hedef, tur] {
            const QString secilen = TRehber::RehberCreate(m_db, tur, false, {}, this);
            if (!secilen.isEmpty()) {
                hedef->setText(secilen);
                hedef->setFocus();
            }
        });
        return b;
    };
    ust->addWidget(new QLabel(tr("Sipariş No"), this), 0, 0);
    ust->addWidget(m_siparisNo, 0, 1);
    ust->addWidget(rehber(m_siparisNo, rbMusteriSiparis, "btnSiparisRehber"), 0, 2);
    ust->addWidget(new QLabel(tr("Cari Kodu"), this), 1, 0);
    ust->addWidget(m_cariKodu, 1, 1);
    ust->addWidget(rehber(m_cariKodu, rbCari, "btnCariRehber"), 1, 2);
    // When checked, StoklariGetir asks TBakiyeIslemleri::satirlar to include the lines held in
    // balance operations.
    m_istekteki = new QCheckBox(tr("Sipariş Bakiye İşlemlerindekini getir"), this);
    m_istekteki->setObjectName(QStringLiteral("chkIstekteki"));
    ust->addWidget(m_istekteki, 2, 1);
    auto* getir = new QPushButton(tr("Stokları Getir"), this);
    getir->setObjectName(QStringLiteral("btnStoklariGetir"));
    connect(getir, &QPushButton::clicked, this, &TfrmSiparisKapatma::StoklariGetir);
    ust->addWidget(getir, 2, 2);
    ana->addLayout(ust);

    // The grid's object name also follows the mode, like the window's.
    m_satirlar = new TListeSayfasi(kapatma ? QStringLiteral("grdSiparisKapatma") : QStringLiteral("grdSiparisBirlestirme"),
                                   kolonlar(kapatma), this);
    ana->addWidget(m_satirlar, 1);

    auto* alt = new QHBoxLayout;
    // The delivery-note number (at most 15 characters), its date (today by default) and the print
    // box are local widgets. Nothing in this class reads their values later.
    if (!kapatma) {
        auto* irsaliye = new QLineEdit(this);
        irsaliye->setObjectName(QStringLiteral("edtIrsaliyeNo"));
        irsaliye->setMaxLength(15);
        auto* tarih = new QDateEdit(QDate::currentDate(), this);
        tarih->setObjectName(QStringLiteral("dtTarih"));
        tarih->setCalendarPopup(true);
        auto* basim = new QCheckBox(tr("Basım"), this);
        basim->setObjectName(QStringLiteral("chkBasim"));
        basim->setChecked(true);
        alt->addWidget(new QLabel(tr("İrsaliye No"), this));
        alt->addWidget(irsaliye);
        alt->addWidget(new QLabel(tr("Tarih"), this));
        alt->addWidget(tarih);
        alt->addWidget(basim);
    }
    alt->addStretch();
    auto* olustur = new QPushButton(kapatma ? tr("Siparişleri Kapat") : tr("İrsaliye Oluştur"), this);
    olustur->setObjectName(kapatma ? QStringLiteral("btnSiparisleriKapat") : QStringLiteral("btnIrsaliyeOlustur"));
    olustur->setEnabled(false); // the ERP write is not the terminal's
    alt->addWidget(olustur);
    ana->addLayout(alt);

    // Editing either key empties the grid, so stale lines from another order or customer are never
    // left on screen. setText from the lookups does not emit textEdited, so it does not clear the
    // grid.
    connect(m_siparisNo, &QLineEdit::textEdited, m_satirlar, &TListeSayfasi::temizle);
    connect(m_cariKodu, &QLineEdit::textEdited, m_satirlar, &TListeSayfasi::temizle);
    connect(m_siparisNo, &QLineEdit::editingFinished, this, &TfrmSiparisKapatma::siparisNoBitti);
    connect(m_cariKodu, &QLineEdit::editingFinished, this, &TfrmSiparisKapatma::cariKoduBitti);
    // The Enter filter is placed only on the two keys and the checkbox; other widgets keep their
    // normal key handling.
    for (QWidget* w : {static_cast<QWidget*>(m_siparisNo), static_cast<QWidget*>(m_cariKodu),
                       static_cast<QWidget*>(m_istekteki)})
        w->installEventFilter(this);
    resize(1100, 560);
}

// Enter moves on to the next input instead of closing the window.
bool TfrmSiparisKapatma::eventFilter(QObject* nesne, QEvent* olay)
{
    // Return and Enter are consumed here and move focus on. Without this they would reach
    // QDialog's default-button handling in these inputs. Any other event goes to the normal
    // filter.
    if (olay->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(olay)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            focusNextChild();
            return true;
        }
    }
    return QDialog::eventFilter(nesne, olay);
}

void TfrmSiparisKapatma::siparisNoBitti()
{
    // An empty order number is accepted without a lookup, so the user can search by customer
    // alone.
    const QString no = m_siparisNo->text().trimmed();
    if (no.isEmpty())
        return;
    // A known order fills in its customer. For an unknown order, the focus is sent back with a
    // queued call. editingFinished fires while focus is leaving, so a direct setFocus would be
    // undone by the move in progress.
    const QString cari = m_islemler.siparisCarisi(no);
    if (!cari.isEmpty())
        m_cariKodu->setText(cari);
    else
        QMetaObject::invokeMethod(m_siparisNo, qOverload<>(&QWidget::setFocus), Qt::QueuedConnection);
}

void TfrmSiparisKapatma::cariKoduBitti()
{
    // An empty customer code is allowed. A non-empty code the database does not know pulls focus
    // back, queued for the same reason as the order number.
    const QString cari = m_cariKodu->text().trimmed();
    if (!cari.isEmpty() && !m_islemler.cariVar(cari))
        QMetaObject::invokeMethod(m_cariKodu, qOverload<>(&QWidget::setFocus), Qt::QueuedConnection);
}

void TfrmSiparisKapatma::StoklariGetir()
{
    // The grid is cleared before the query, so a failed fetch leaves it empty rather than showing
    // the previous lines.
    m_satirlar->temizle();
    TSonuc sonuc;
    // Both keys are passed trimmed, together with the checkbox and the mode. On success the result
    // is moved into the grid. On failure the customer code gets focus.
    if (m_islemler.satirlar(m_siparisNo->text().trimmed(), m_cariKodu->text().trimmed(), m_istekteki->isChecked(),
                            m_kapatma, sonuc))
        m_satirlar->yukle(std::move(sonuc));
    else
        m_cariKodu->setFocus();
}

} // namespace kv

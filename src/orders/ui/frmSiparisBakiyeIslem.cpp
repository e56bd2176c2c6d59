/*
 * Dialog that lists a customer's open order balances, one row per stock line, each with a choice
 * of no action, cancel or ship. Kaydet collects only the rows with a choice, asks for
 * confirmation, passes them to TBakiyeIslemleri::kaydet with today's date and closes the dialog.
 */
#include "orders/ui/frmSiparisBakiyeIslem.h"

#include "core/Notices.h"
#include "core/TurkceSayi.h"
#include "widgets/ListeModel.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace kv {

namespace {
// These indices must follow the order of the header labels set in the constructor.
enum { kTarih, kSiparisNo, kStokKodu, kStokAdi, kDurum, kKalan, kIslem };
}

TfrmSiparisBakiyeIslem::TfrmSiparisBakiyeIslem(TBakiyeIslemleri& islemler, const QString& cariKodu, const TSonuc& b,
                                               QWidget* parent)
    : QDialog(parent), m_islemler(islemler), m_cariKodu(cariKodu)
{
    setObjectName(QStringLiteral("TfrmSiparisBakiyeIslem"));
    setWindowTitle(tr("Sipariş Bakiye İşlemleri"));
    auto* d = new QVBoxLayout(this);
    m_grid = new QTableWidget(b.rowCount(), 7, this);
    m_grid->setObjectName(QStringLiteral("grdBakiyeIslem"));
    m_grid->setHorizontalHeaderLabels({tr("Tarih"), tr("Sipariş No"), tr("Stok Kodu"), tr("Stok Adı"), tr("Durumu"),
                                       tr("Kalan Miktar"), tr("İşlem")});
    m_grid->verticalHeader()->hide();
    m_grid->setTabKeyNavigation(false);
    for (int r = 0; r < b.rowCount(); ++r) {
        // Cells are read-only. The raw value goes in UserRole so that Kaydet sends the unrounded
        // remaining quantity, not the 0-decimal text shown in the cell.
        const auto hucre = [&](int k, const QString& v, const QVariant& ham = {}) {
            auto* i = new QTableWidgetItem(v);
            i->setFlags(i->flags() & ~Qt::ItemIsEditable);
            i->setData(Qt::UserRole, ham);
            m_grid->setItem(r, k, i);
        };
        hucre(kTarih, TListeModel::bicimle(b.value(r, QStringLiteral("sthar_tarih")), TBicim::Tarih, 0));
        hucre(kSiparisNo, b.text(r, QStringLiteral("fisno")));
        hucre(kStokKodu, b.text(r, QStringLiteral("stok_kodu")));
        hucre(kStokAdi, b.text(r, QStringLiteral("stok_adi")));
        hucre(kDurum, b.text(r, QStringLiteral("stok_durum")));
        hucre(kKalan, sayiMetni(b.real(r, QStringLiteral("kalanmik")), 0), b.real(r, QStringLiteral("kalanmik")));
        auto* secim = new QComboBox(m_grid);
        secim->setObjectName(QStringLiteral("cmbIslem%1").arg(r));
        // The empty first entry carries empty data, which Kaydet treats as "no action".
        secim->addItem(QString(), QString());
        secim->addItem(tr("İptal Et"), QStringLiteral("IPTAL"));
        secim->addItem(tr("Sevk Et"), QStringLiteral("SEVK"));
        m_grid->setCellWidget(r, kIslem, secim);
    }
    m_grid->resizeColumnsToContents();
    d->addWidget(m_grid, 1);
    auto* butonlar = new QDialogButtonBox(this);
    auto* kaydet = butonlar->addButton(tr("Kaydet"), QDialogButtonBox::ActionRole);
    kaydet->setObjectName(QStringLiteral("btnKaydet"));
    auto* iptal = butonlar->addButton(tr("İptal"), QDialogButtonBox::RejectRole);
    iptal->setObjectName(QStringLiteral("btnIptal"));
    connect(kaydet, &QPushButton::clicked, this, &TfrmSiparisBakiyeIslem::Kaydet);
    connect(butonlar, &QDialogButtonBox::rejected, this, &QDialog::reject);
    d->addWidget(butonlar);
    resize(820, 420);
}

void TfrmSiparisBakiyeIslem::Kaydet()
{
    QList<TBakiyeIstegi> istekler;
    for (int r = 0; r < m_grid->rowCount(); ++r) {
        // Every row holds the QComboBox set in the constructor; rows left blank are skipped.
        const QString islem = static_cast<QComboBox*>(m_grid->cellWidget(r, kIslem))->currentData().toString();
        if (islem.isEmpty())
            continue;
        istekler.append({m_grid->item(r, kStokKodu)->text(), m_grid->item(r, kSiparisNo)->text(),
                         m_grid->item(r, kKalan)->data(Qt::UserRole).toDouble(), islem});
    }
    if (istekler.isEmpty()) {
        MesajGoster(tr("En az bir sipariş için işlem seçmelisiniz..."), mtDikkat);
        return;
    }
    // Declining the confirmation keeps the dialog open with its choices intact.
    if (!OnayAl(tr("Sipariş Bakiye İşlemleri yadedilecek eminmisiniz?.")))
        return;
    // accept runs only after kaydet returns; if kaydet throws, the dialog stays open.
    m_islemler.kaydet(m_cariKodu, istekler, QDate::currentDate());
    accept();
}

} // namespace kv

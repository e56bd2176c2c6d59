/*
 * Shows one offer request read-only and takes the desk's answer text. It then records acceptance
 * or rejection through TTeklifKarari. Each decision is confirmed first and then closes the dialog,
 * with Accepted or Rejected as its result. A decision already made by someone else is reported so
 * the caller can refresh its list.
 */
#include "orders/ui/frmTeklifKarar.h"

#include "core/Notices.h"
#include "core/TurkceSayi.h"
#include "widgets/SaltOkunurAlan.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QTextEdit>

namespace kv {

namespace {
// Upper limit, in characters, on the answer text; enforced on every change, pasting included.
constexpr int kCevapUzunlugu = 280;
}

TfrmTeklifKarar::TfrmTeklifKarar(TTeklifKarari& karar, const TTeklif& t, QWidget* parent)
    : QDialog(parent), m_karar(karar), m_teklif(t)
{
    setObjectName(QStringLiteral("TfrmTeklifKarar"));
    setWindowTitle(tr("Teklif Karar Ekranı"));
    auto* f = new QFormLayout(this);
    f->addRow(tr("Cari Kod"), saltOkunurAlan(this, "edtCariKod", t.cariKod));
    f->addRow(tr("Cari İsim"), saltOkunurAlan(this, "edtCariIsim", t.cariIsim));
    f->addRow(tr("Stok Kodu"), saltOkunurAlan(this, "edtStokKodu", t.stokKodu));
    f->addRow(tr("Stok Adı"), saltOkunurAlan(this, "edtStokAdi", t.stokAdi));
    // Prices are shown with two decimals, discount and quantity with none.
    f->addRow(tr("Liste Fiyatı"), saltOkunurAlan(this, "edtListeFiyat", sayiMetni(t.listeFiat, 2)));
    f->addRow(tr("Teklif Fiyatı"), saltOkunurAlan(this, "edtTeklifFiyat", sayiMetni(t.fiyat, 2)));
    f->addRow(tr("İskonto"), saltOkunurAlan(this, "edtIskonto", sayiMetni(t.iskonto, 0)));
    f->addRow(tr("Miktar"), saltOkunurAlan(this, "edtMiktar", sayiMetni(t.miktar, 0)));
    m_cevap = new QTextEdit(this);
    m_cevap->setObjectName(QStringLiteral("mmCevap"));
    // Plain text only, and Tab moves focus instead of inserting a tab.
    m_cevap->setAcceptRichText(false);
    m_cevap->setTabChangesFocus(true);
    m_cevap->installEventFilter(this);
    // Text beyond the limit is cut and the cursor goes to the end. setPlainText emits textChanged
    // again, but the second pass is within the limit, so the handler stops there.
    connect(m_cevap, &QTextEdit::textChanged, this, [this] {
        const QString s = m_cevap->toPlainText();
        if (s.size() > kCevapUzunlugu) {
            m_cevap->setPlainText(s.left(kCevapUzunlugu));
            m_cevap->moveCursor(QTextCursor::End);
        }
    });
    f->addRow(tr("Cevap"), m_cevap);
    auto* b = new QDialogButtonBox(this);
    auto* kabul = b->addButton(tr("Kabul Et"), QDialogButtonBox::ActionRole);
    kabul->setObjectName(QStringLiteral("btnKabul"));
    kabul->setDefault(true);
    auto* red = b->addButton(tr("Reddet"), QDialogButtonBox::ActionRole);
    red->setObjectName(QStringLiteral("btnReddet"));
    connect(kabul, &QPushButton::clicked, this, &TfrmTeklifKarar::kabulEt);
    connect(red, &QPushButton::clicked, this, &TfrmTeklifKarar::reddet);
    f->addRow(b);
    m_cevap->setFocus();
}

bool TfrmTeklifKarar::eventFilter(QObject* nesne, QEvent* olay)
{
    // Enter in the answer neither breaks the line nor presses the default button.
    if (nesne == m_cevap && olay->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(olay)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter)
            return true;
    }
    return QDialog::eventFilter(nesne, olay);
}

void TfrmTeklifKarar::kabulEt()
{
    // The dialog closes as Accepted whether or not the user confirms. A successful accept shows no
    // message, while an earlier decision or a failed basket insert gets a warning.
    if (OnayAl(tr("Teklif isteği kabul edilip müşterinin sepetine istenen iskonto cep iskontosu olarak eklenecek eminmisiniz..."))) {
        switch (m_karar.kabul(m_teklif, m_cevap->toPlainText())) {
        case TTeklifKarari::TSonucu::Tamam:
            break;
        case TTeklifKarari::TSonucu::KararVerilmis:
            MesajGoster(tr("Bu teklif için daha önce karar verilmiş. Liste yenilenecek."), mtDikkat);
            break;
        case TTeklifKarari::TSonucu::Hata:
            MesajGoster(tr("Sepete eklenemedi"), mtDikkat);
            break;
        }
    }
    done(QDialog::Accepted);
}

void TfrmTeklifKarar::reddet()
{
    // The && short-circuits, so declining the question skips the database call.
    if (OnayAl(tr("Teklif isteği reddedilecek Eminmisiniz...")) &&
        m_karar.reddet(m_teklif, m_cevap->toPlainText()) == TTeklifKarari::TSonucu::KararVerilmis)
        MesajGoster(tr("Bu teklif için daha önce karar verilmiş. Liste yenilenecek."), mtDikkat);
    // Uses done, not reject, because reject is overridden to call reddet and would call back into
    // this method.
    done(QDialog::Rejected);
}

} // namespace kv

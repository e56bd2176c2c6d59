/*
 * Asks for a password and an optional description, then locks or unlocks one order through
 * TSiparisTakip, depending on the lock state passed in. The dialog closes only after a database
 * answer it can act on. It then sets the flag that tells the caller to read the order list again.
 */
#include "orders/ui/frmSiparisKilit.h"

#include "core/Bayrak.h"
#include "core/Notices.h"
#include "orders/SiparisTakip.h"
#include "widgets/SaltOkunurAlan.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

namespace kv {

TfrmSiparisKilit::TfrmSiparisKilit(TSiparisTakip& takip, const QString& siparisNo, const QString& kilit,
                                   const QString& aciklama, const QString& kullanici, QWidget* parent)
    : QDialog(parent), m_takip(takip), m_siparisNo(siparisNo), m_kilit(kilit), m_kullanici(kullanici)
{
    setObjectName(QStringLiteral("TfrmSiparisKilit"));
    // The title tests for "H" exactly, while accept tests the state with harfEvet.
    setWindowTitle(kilit == QLatin1String("H") ? tr("Sipariş Kilitle") : tr("Sipariş Kilit Aç"));
    auto* f = new QFormLayout(this);
    f->addRow(tr("Sipariş No"), saltOkunurAlan(this, "edtSiparisNo", siparisNo));
    m_sifre = new QLineEdit(this);
    m_sifre->setObjectName(QStringLiteral("edtSifre"));
    m_sifre->setEchoMode(QLineEdit::Password);
    f->addRow(tr("Şifre"), m_sifre);
    m_aciklama = new QLineEdit(aciklama, this);
    m_aciklama->setObjectName(QStringLiteral("edtAciklama"));
    // The description is capped at 150 characters as it is typed.
    m_aciklama->setMaxLength(150);
    f->addRow(tr("Açıklama"), m_aciklama);
    auto* b = new QDialogButtonBox(this);
    auto* tamam = b->addButton(tr("Tamam"), QDialogButtonBox::AcceptRole);
    tamam->setObjectName(QStringLiteral("btnTamam"));
    tamam->setDefault(true);
    b->addButton(tr("İptal"), QDialogButtonBox::RejectRole)->setObjectName(QStringLiteral("btnIptal"));
    connect(b, &QDialogButtonBox::accepted, this, &TfrmSiparisKilit::accept);
    connect(b, &QDialogButtonBox::rejected, this, &TfrmSiparisKilit::reject);
    f->addRow(b);
    m_sifre->setFocus();
}

void TfrmSiparisKilit::accept()
{
    // An empty password keeps the dialog open and returns focus to the field, with no database
    // call.
    if (m_sifre->text().isEmpty()) {
        m_sifre->setFocus();
        return;
    }
    using S = TSiparisTakip::TKilitSonucu;
    // Any state other than "E" takes the locking road, as the list shows it.
    if (!harfEvet(m_kilit)) {
        // Any result other than Tamam is reported as a lock taken by another user in the meantime.
        // Both outcomes end with a list refresh.
        if (m_takip.kilitle(m_siparisNo, m_sifre->text(), m_aciklama->text(), m_kullanici) == S::Tamam) {
            MesajGoster(tr("Sipariş İşleme Kilitlenmiştir.."), mtOlumlu);
        } else {
            MesajGoster(tr("Sipariş bu arada başka bir kullanıcı tarafından kilitlenmiş. Liste yenilenecek."), mtDikkat);
        }
    } else {
        // A wrong password returns without closing or setting the refresh flag. The text is
        // selected so the next keystroke replaces it. Success and an unlock that happened in the
        // meantime both close the dialog.
        switch (m_takip.kilitAc(m_siparisNo, m_sifre->text())) {
        case S::SifreHatali:
            m_sifre->setFocus();
            m_sifre->selectAll();
            MesajGoster(tr("Girdiğiniz şifre hatalı"), mtDikkat);
            return;
        case S::Tamam:
            MesajGoster(tr("Sipariş Kilidi Açılmıştır.."), mtOlumlu);
            break;
        case S::DurumDegisti:
            MesajGoster(tr("Siparişin kilidi bu arada açılmış. Liste yenilenecek."), mtDikkat);
            break;
        }
    }
    // Reached by every lock outcome and by every unlock result other than a wrong password.
    m_yenilenmeli = true;
    QDialog::accept();
}

} // namespace kv

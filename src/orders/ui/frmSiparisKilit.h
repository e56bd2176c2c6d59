#pragma once

#include <QDialog>

class QLineEdit;

namespace kv {

class TSiparisTakip;

// Locks an order against processing, or unlocks it with the password given when locking.
// The password is typed masked and checked by the unlock statement itself.
class TfrmSiparisKilit : public QDialog
{
    Q_OBJECT
public:
    TfrmSiparisKilit(TSiparisTakip& takip, const QString& siparisNo, const QString& kilit, const QString& aciklama,
                     const QString& kullanici, QWidget* parent = nullptr);

    // True when the list must be read again (the lock changed, or it had changed meanwhile).
    bool yenilenmeli() const { return m_yenilenmeli; }

    void accept() override;

private:
    TSiparisTakip& m_takip;
    QString m_siparisNo;
    QString m_kilit;
    QString m_kullanici;
    QLineEdit* m_sifre;
    QLineEdit* m_aciklama;
    bool m_yenilenmeli = false;
};

} // namespace kv

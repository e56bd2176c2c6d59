#pragma once

#include "orders/SiparisTakip.h"

#include <QWidget>
#include <functional>
#include <memory>

class QCheckBox;
class QLabel;
class QSoundEffect;

namespace kv {

class IKabuk;
class TListeSayfasi;

// "Sipariş Onay": the orders waiting for the sales-support desk, refreshed by tmrSiparisOnay,
// with the sound and the desktop alert when orders wait and nobody is looking.
class TSiparisOnaySayfasi : public QWidget
{
    Q_OBJECT
public:
    TSiparisOnaySayfasi(IKabuk& kabuk, QWidget* parent = nullptr);
    ~TSiparisOnaySayfasi() override;

    TListeSayfasi* liste() const { return m_liste; }

    // A tick of the timer: ordinary errors are swallowed (the list stays closed until a tick
    // succeeds), a lost connection goes on to the program's handler.
    void tmrSiparisOnayTimer();
    // "Yenile", and every refresh after an action.
    void yenile();
    void SiparisAc();
    void KilitleAc();
    void BekleyenleriAktar();

    // Whether the user looks at this list: the page and tab shown and the program active.
    std::function<bool()> bakiliyor;
    // Shows the order detail window of an order (modal).
    std::function<void(int siparisNo)> detayGoster;
    // The alert was clicked: bring this list forward.
    std::function<void()> listeyeGec;

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    void listeyiOku();
    void uyar();
    void sesCal();

    IKabuk& m_kabuk;
    TSiparisTakip m_takip;
    TListeSayfasi* m_liste;
    QCheckBox* m_ses;
    QCheckBox* m_mesaj;
    QCheckBox* m_kilitliler;
    QLabel* m_sonYenileme;
    QSoundEffect* m_sesEfekti = nullptr;
};

} // namespace kv

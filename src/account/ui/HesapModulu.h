#pragma once

#include "core/Servisler.h"
#include "widgets/Kabuk.h"

#include <QObject>
#include <memory>

namespace kv {

// Account and analyses as a feature of the shell: the finance page behind the dealer's
// password confirmation, the representative page and the virtual-POS page.
class THesapServisi;
class TSanalPosSayfasi;

class THesapModulu : public QObject, public IModul, public IOdemeServisi
{
    Q_OBJECT
public:
    THesapModulu();
    ~THesapModulu() override;
    void kur(IKabuk& kabuk) override;
    // The order road: shows "Sanal Pos" with the page of the payment the order requested.
    void siparisOdemesiAc(const QUrl& adres, int odemeNo) override;

private:
    std::unique_ptr<THesapServisi> m_servis;
    IKabuk* m_kabuk = nullptr;
    TSanalPosSayfasi* m_pos = nullptr;
};

} // namespace kv

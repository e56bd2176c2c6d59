#pragma once

#include "widgets/Kabuk.h"

#include <QObject>
#include <memory>

namespace kv {

// Account and analyses as a feature of the shell: the finance page behind the dealer's
// password confirmation, the representative page and the virtual-POS page.
class THesapServisi;

class THesapModulu : public QObject, public IModul
{
    Q_OBJECT
public:
    THesapModulu();
    ~THesapModulu() override;
    void kur(IKabuk& kabuk) override;

private:
    std::unique_ptr<THesapServisi> m_servis;
};

} // namespace kv

#pragma once

#include "widgets/Kabuk.h"

#include <QObject>

namespace kv {

// Account and analyses as a feature of the shell: the finance page behind the dealer's
// password confirmation, the representative page and the virtual-POS page.
class THesapModulu : public QObject, public IModul
{
    Q_OBJECT
public:
    void kur(IKabuk& kabuk) override;
};

} // namespace kv

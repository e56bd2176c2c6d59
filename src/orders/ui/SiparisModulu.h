#pragma once

#include "widgets/Kabuk.h"

#include <QObject>

namespace kv {

// Order follow-up as a feature of the shell: the order page, the sales-support page and the
// pending-order timer of the sales-support desk.
class TSiparisModulu : public QObject, public IModul
{
    Q_OBJECT
public:
    void kur(IKabuk& kabuk) override;
};

} // namespace kv

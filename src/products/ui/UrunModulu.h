#pragma once

#include "widgets/Kabuk.h"

#include <QObject>

namespace kv {

// Product relations and lists as a feature of the shell: the stock page, the catalogue page,
// the watch-list check button and its hourly timer.
class TUrunModulu : public QObject, public IModul
{
    Q_OBJECT
public:
    void kur(IKabuk& kabuk) override;
};

} // namespace kv

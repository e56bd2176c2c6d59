#pragma once

#include "widgets/Kabuk.h"

#include <QObject>

namespace kv {

// The quick order as a feature of the shell: the window "Hızlı Sipariş", opened by its button on
// the tools bar with its own key, and by a button on the search page and on the basket page.
class THizliSiparisModulu : public QObject, public IModul
{
    Q_OBJECT
public:
    void kur(IKabuk& kabuk) override;
    void ac();

private:
    IKabuk* m_kabuk = nullptr;
};

} // namespace kv

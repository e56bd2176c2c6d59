#pragma once

#include <QUrl>

namespace kv {

// Where the payment road of an order goes: the virtual-POS page for a payment request.
// The payments feature replaces the default (the system browser) with its own page.
class IOdemeYonlendirme
{
public:
    virtual ~IOdemeYonlendirme() = default;
    // Opens the page for a payment request made by an order (not a direct payment).
    virtual void siparisOdemesiAc(const QUrl& adres) = 0;
};

// Only web addresses are opened: an address from the settings table must not start a program.
bool webAdresiMi(const QUrl& adres);

class TTarayiciOdemeYonlendirme : public IOdemeYonlendirme
{
public:
    void siparisOdemesiAc(const QUrl& adres) override;
};

} // namespace kv

/*
 * Builds one fresh instance of each feature module, in the order they are installed; the caller
 * owns the returned vector.
 */
#include "shell/Moduller.h"

#include "account/ui/HesapModulu.h"
#include "basket/ui/SepetModulu.h"
#include "catalog/ui/KatalogModulu.h"
#include "messages/ui/MesajModulu.h"
#include "orders/ui/SiparisModulu.h"
#include "products/ui/UrunModulu.h"
#include "quickorder/ui/HizliSiparisModulu.h"
#include "signin/ui/GirisModulu.h"

namespace kv {

std::vector<std::unique_ptr<IModul>> programModulleri()
{
    std::vector<std::unique_ptr<IModul>> m;
    // The list position is the install order, so moving an entry changes when its kur runs.
    m.push_back(std::make_unique<TGirisModulu>());
    m.push_back(std::make_unique<TKatalogModulu>());
    m.push_back(std::make_unique<TSepetModulu>());
    m.push_back(std::make_unique<TSiparisModulu>());
    m.push_back(std::make_unique<TUrunModulu>());
    m.push_back(std::make_unique<THesapModulu>());
    m.push_back(std::make_unique<TMesajModulu>());
    m.push_back(std::make_unique<THizliSiparisModulu>());
    return m;
}

} // namespace kv

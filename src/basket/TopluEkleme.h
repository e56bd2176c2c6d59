#pragma once

#include "core/Servisler.h"

#include <QList>

namespace kv {

class TProgramUser;
class TSirketBaglanti;

// A list of products into the served customer's basket at once, in one transaction, by the
// rules of the basket's own add (blocked account, price row, list price 0, minimum multiples,
// the pocket-discount limit of a line being taken over) and its writes: a product already in
// the basket has that line updated to the given quantity and passed to this user, keeping its
// pocket discount and note; others get a new line. The first line refused or failing rolls
// every line back; the result names it. enFazlaMiktar: the installation's limit of one line.
TSepetTopluSonuc sepeteTopluEkle(TSirketBaglanti& db, const TProgramUser& kullanici,
                                 const QList<TSepetTopluSatir>& satirlar, double enFazlaMiktar);

} // namespace kv

#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>
#include <sqlite3.h>

namespace kv::demo {

// Product relations of the demo, run after the products and the invoices exist: a PDF
// assembly sheet beside the pictures of the showcase oil filter, a complementary group for it,
// and the ERP stock movements of the invoice lines (with a few of the oil filter for the demo
// customers).
void urunIliskiVerisi(sqlite3* h, const QDate& bugun);

// A one-page PDF holding the given lines (ASCII), built by hand so that it is the same bytes
// on every run.
QByteArray basitPdf(const QStringList& satirlar);

} // namespace kv::demo

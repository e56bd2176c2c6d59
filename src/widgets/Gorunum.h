#pragma once

#include <QColor>
#include <QString>

namespace kv {

class TProperties;

// A Windows colour number (0x00BBGGRR) as a colour.
QColor Renk(int windowsRengi);

// The colours of TProperties as a style sheet for the main window and everything in it
// (on Qt's Fusion style).
QString GorunumStilSayfasi(const TProperties& p);

} // namespace kv

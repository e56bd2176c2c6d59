#pragma once

#include "basket/SepetOrtami.h"

namespace kv {

class TfrmListeMain;
class TSepetSayfasi;

// Plugs the basket into the main window: the page into tabSepet, the close question, the
// overdue warning of the first showing, the due-date calculator button and the shortcuts.
TSepetSayfasi* sepetiKur(TfrmListeMain& anaPencere, const TSepetOrtami& ortam);

} // namespace kv

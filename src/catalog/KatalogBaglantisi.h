#pragma once

namespace kv {

class TAramaSayfasi;
class TfrmListeMain;
class TSirketBaglanti;
class TStok;

// Puts the search page into tabArama of the main window and wires its keys, its steps of the
// first showing, the server switches it follows and the widths of its columns in the layout
// store. Returns the page (owned by the window).
TAramaSayfasi* katalogSayfasiniKur(TfrmListeMain& pencere, TSirketBaglanti& db);

} // namespace kv

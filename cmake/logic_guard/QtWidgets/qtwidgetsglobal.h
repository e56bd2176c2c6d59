// Put ahead of Qt's own headers for the logic libraries: every QtWidgets header includes this
// one first, so a widget include in logic code stops the build here.
#error "QtWidgets is not available in a logic library: move the window code to the feature's ui/ folder"

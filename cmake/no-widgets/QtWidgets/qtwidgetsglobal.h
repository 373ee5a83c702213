// Found before Qt's own header of this name by every unit of brindel_core: the core draws and
// computes, and what shows windows lives in brindel_widgets (src/ui/, src/*/okna/).
#error "brindel_core includes a Qt Widgets header; window code belongs in src/ui/ or an okna/ folder"

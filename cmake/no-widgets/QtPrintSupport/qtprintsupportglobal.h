// Found before Qt's own header of this name by every unit of brindel_core: printing dialogs
// and printers are window code and live in brindel_widgets (src/ui/, src/*/okna/).
#error "brindel_core includes a Qt PrintSupport header; window code belongs in src/ui/ or an okna/ folder"

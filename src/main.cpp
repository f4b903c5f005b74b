#include "app/XMainApp.h"

wxIMPLEMENT_APP(XMainApp);

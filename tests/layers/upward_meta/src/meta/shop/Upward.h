// A shop file reaching up into a home page: the check must refuse it.
#include "pages/home/LoginViewModule.h"

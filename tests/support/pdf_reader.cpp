#include "support/pdf_reader.h"

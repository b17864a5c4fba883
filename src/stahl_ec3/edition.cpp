#include "base/edition.h"

#include "nad/standards.h"

int ACTIVE_EDITION = 0;

/* The standards' edition follows the one of the checks. */
void Set_Edition(int edition)
{
    ACTIVE_EDITION = edition;
    Set_Standards_Edition(edition);
}

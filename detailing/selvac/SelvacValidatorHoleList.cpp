/*
 * Looks up a validator hole by its number from 1, throwing for numbers outside the list.
 */
#include "detailing/selvac/SelvacValidatorHoleList.h"

#include "platform/catalogue/CatalogueError.h"

const SelvacValidatorHole& SelvacValidatorHoleList::Item(int n) const {
    if (n < 1 || n > Count())
        throw CatalogueError(QStringLiteral("There is no hole %1 in the validator's hole list.").arg(n));
    return m_holes[n - 1];
}

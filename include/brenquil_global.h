/*
 * Exports the marked classes where BRENQUIL_LIBRARY is defined and imports them elsewhere.
 */
#ifndef BRENQUIL_GLOBAL_H
#define BRENQUIL_GLOBAL_H

#include <QtCore/qglobal.h>

#if defined(BRENQUIL_LIBRARY)
#  define BRENQUIL_EXPORT Q_DECL_EXPORT
#else
#  define BRENQUIL_EXPORT Q_DECL_IMPORT
#endif

#endif // BRENQUIL_GLOBAL_H

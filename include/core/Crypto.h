#ifndef BRENQUIL_CORE_CRYPTO_H
#define BRENQUIL_CORE_CRYPTO_H

#include "brenquil_global.h"

#include <QByteArray>
#include <QString>

namespace morvu {

// Three-key triple DES (EDE) in ECB mode with PKCS#5 padding. Keep it for
// reading and writing data already stored in this form only: ECB shows equal
// plaintext blocks as equal ciphertext blocks and nothing authenticates the
// result. Use an authenticated cipher for anything new.
//
// The key is the caller's. Its bytes are the UTF-8 form of the key cut to as
// many bytes as the key has UTF-16 code units; the first 24 of those are
// K1, K2 and K3, zero-filled when shorter. Bytes past the 24th do not count.
// Any key and any data give a result; an array too large to pad gives an
// empty one.

// The padded data encrypted: n - (n mod 8) + 8 bytes for n bytes of data.
BRENQUIL_EXPORT QByteArray tripleDES_cipher(const QString& key, const QByteArray& data);

// The decryption, exactly as long as data: the padding stays at the end for
// the caller to remove, and a trailing partial block decrypts as a padded one.
BRENQUIL_EXPORT QByteArray tripleDES_plain(const QString& key, const QByteArray& data);

// The 20 raw bytes of the SHA-1 digest of text up to its first NUL; empty for
// a null text. Unsalted and fast: never use it to store or check passwords.
BRENQUIL_EXPORT QByteArray sha1_cipher(char* text);

} // namespace morvu

#endif // BRENQUIL_CORE_CRYPTO_H

#include "core/Crypto.h"

#include <QStringView>

#include <openssl/crypto.h>
#include <openssl/des.h>
#include <openssl/sha.h>

#include <cstring>
#include <limits>
#include <new>

// The low-level DES and SHA-1 calls are used on purpose: they cannot fail
// and do not depend on which OpenSSL providers a host's configuration loads,
// so stored ciphertext stays readable. OpenSSL 3.0 marks them deprecated;
// the warning is silenced for these wrappers only.
#if defined(__GNUC__)
#  pragma GCC diagnostic push
#  pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#endif

namespace {

struct Schedules
{
    DES_key_schedule ks1;
    DES_key_schedule ks2;
    DES_key_schedule ks3;
};

void setSchedules(unsigned char* keyBlock, Schedules* s)
{
    // No parity or weak-key test: stored data may have been made with any key.
    DES_set_key_unchecked(reinterpret_cast<const_DES_cblock*>(keyBlock), &s->ks1);
    DES_set_key_unchecked(reinterpret_cast<const_DES_cblock*>(keyBlock + 8), &s->ks2);
    DES_set_key_unchecked(reinterpret_cast<const_DES_cblock*>(keyBlock + 16), &s->ks3);
}

void ecb3InPlace(unsigned char* bytes, int length, Schedules* s, int direction)
{
    for (int i = 0; i + 8 <= length; i += 8) {
        auto* block = reinterpret_cast<DES_cblock*>(bytes + i);
        DES_ecb3_encrypt(block, block, &s->ks1, &s->ks2, &s->ks3, direction);
    }
}

bool sha1Digest(const char* text, size_t length, unsigned char* digest)
{
    SHA_CTX ctx;
    bool ok = SHA1_Init(&ctx) == 1;
    ok = ok && SHA1_Update(&ctx, text, length) == 1;
    ok = ok && SHA1_Final(digest, &ctx) == 1;
    OPENSSL_cleanse(&ctx, sizeof ctx);
    return ok;
}

} // namespace

#if defined(__GNUC__)
#  pragma GCC diagnostic pop
#endif

namespace {

constexpr int KeyBlockSize = 24;

// Largest array Qt can allocate, with room to spare for its header.
constexpr qint64 MaxPaddedSize = std::numeric_limits<int>::max() - 64;

// Key bytes: UTF-8 cut to key.size() bytes, then the first 24 of them. Each
// code unit gives at least one byte, so the first 24 bytes come from the first
// 24 units; one more unit keeps a surrogate pair that straddles the 24th whole.
void makeKeyBlock(const QString& key, unsigned char* block)
{
    std::memset(block, 0, KeyBlockSize);
    const int units = qMin(key.size(), KeyBlockSize + 1);
    if (units == 0)
        return;
    QByteArray utf8 = QStringView(key).left(units).toUtf8();
    const int count = qMin(qMin(key.size(), KeyBlockSize), utf8.size());
    std::memcpy(block, utf8.constData(), size_t(count));
    OPENSSL_cleanse(utf8.data(), size_t(utf8.size()));
}

// Pads data (PKCS#5: 8 - r bytes of value 8 - r) and runs every block through
// the cipher in place. Empty only when the padded array cannot be had.
QByteArray runTripleDes(const QString& key, const QByteArray& data, int direction)
{
    const int n = data.size();
    const int pad = 8 - n % 8;
    const qint64 padded = qint64(n) + pad;
    if (padded > MaxPaddedSize)
        return QByteArray();

    QByteArray out;
    try {
        out = QByteArray(int(padded), Qt::Uninitialized);
    } catch (const std::bad_alloc&) {
        return QByteArray();
    }
    auto* bytes = reinterpret_cast<unsigned char*>(out.data());
    if (n > 0)
        std::memcpy(bytes, data.constData(), size_t(n));
    std::memset(bytes + n, pad, size_t(pad));

    unsigned char keyBlock[KeyBlockSize];
    makeKeyBlock(key, keyBlock);
    Schedules schedules;
    setSchedules(keyBlock, &schedules);
    OPENSSL_cleanse(keyBlock, sizeof keyBlock);

    ecb3InPlace(bytes, int(padded), &schedules, direction);
    OPENSSL_cleanse(&schedules, sizeof schedules);
    return out;
}

} // namespace

namespace morvu {

QByteArray tripleDES_cipher(const QString& key, const QByteArray& data)
{
    return runTripleDes(key, data, DES_ENCRYPT);
}

QByteArray tripleDES_plain(const QString& key, const QByteArray& data)
{
    QByteArray out = runTripleDes(key, data, DES_DECRYPT);
    const int n = data.size();
    if (out.size() > n) {
        // The extra block decrypted the padding; wipe it before truncating,
        // since truncation keeps the allocation.
        OPENSSL_cleanse(out.data() + n, size_t(out.size() - n));
        out.truncate(n);
    }
    return out;
}

QByteArray sha1_cipher(char* text)
{
    if (!text)
        return QByteArray();
    unsigned char digest[SHA_DIGEST_LENGTH] = {};
    if (!sha1Digest(text, std::strlen(text), digest))
        return QByteArray();
    const QByteArray result(reinterpret_cast<const char*>(digest), SHA_DIGEST_LENGTH);
    OPENSSL_cleanse(digest, sizeof digest);
    return result;
}

} // namespace morvu

/*
 * Times triple DES and SHA-1 from core/Crypto.h against OpenSSL's EVP calls on one 10 MB buffer.
 * initTestCase builds the buffer and key that the benchmarks read, and it fails, which keeps Qt
 * Test from running them, unless both triple DES sides give identical ciphertext and the plain
 * text comes back. The _data slots then pick the implementation, and for triple DES the direction,
 * row by row. Checks after a measurement look at result sizes only.
 */
#include "core/Crypto.h"

#include "TestFixture.h"

#include <openssl/evp.h>

using namespace morvu;

// Our 3DES and SHA-1 against OpenSSL's EVP interface on 10 MB; the goal is
// to stay within 1.5x of it.
class bench_crypto : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void tripleDes_data();
    void tripleDes();
    void sha1_data();
    void sha1();

private:
    static QByteArray evpTripleDes(const QByteArray& key24, const QByteArray& data, bool encrypt);

    QByteArray m_data;
    QString m_key;
};

static constexpr int DataSize = 10 * 1024 * 1024;

void bench_crypto::initTestCase()
{
    m_data = QByteArray(DataSize, Qt::Uninitialized);
    for (int i = 0; i < DataSize; ++i)
        m_data[i] = char('a' + i % 26); // no NUL, so sha1_cipher sees all of it
    // 24 Latin-1 characters make the 24 key bytes that three-key triple DES takes in the EVP call.
    m_key = QStringLiteral("0123456789abcdefghijklmn");

    // Same bytes both ways, so the comparison is fair.
    const QByteArray key24 = m_key.toLatin1();
    const QByteArray ours = tripleDES_cipher(m_key, m_data);
    QCOMPARE(ours, evpTripleDes(key24, m_data, true));
    // The decrypted result may be longer than the input because padding can remain at its end, so
    // only the first DataSize bytes are compared.
    QCOMPARE(tripleDES_plain(m_key, ours).left(DataSize), m_data);
}

QByteArray bench_crypto::evpTripleDes(const QByteArray& key24, const QByteArray& data, bool encrypt)
{
    // 10485760 is a multiple of 8, so default padding adds one whole block when encrypting. The 8
    // spare bytes hold it.
    QByteArray out(data.size() + 8, Qt::Uninitialized);
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    int len = 0;
    int tail = 0;
    const auto* key = reinterpret_cast<const unsigned char*>(key24.constData());
    auto* dst = reinterpret_cast<unsigned char*>(out.data());
    const auto* src = reinterpret_cast<const unsigned char*>(data.constData());
    bool ok = EVP_CipherInit_ex(ctx, EVP_des_ede3_ecb(), nullptr, key, nullptr, encrypt ? 1 : 0) == 1;
    // With padding off, decryption returns the padding bytes as data instead of checking and
    // removing them.
    if (!encrypt)
        EVP_CIPHER_CTX_set_padding(ctx, 0);
    ok = ok && EVP_CipherUpdate(ctx, dst, &len, src, data.size()) == 1;
    ok = ok && EVP_CipherFinal_ex(ctx, dst + len, &tail) == 1;
    EVP_CIPHER_CTX_free(ctx);
    // The context is already freed here, and the empty result makes the callers' comparisons fail.
    if (!ok)
        return QByteArray();
    out.resize(len + tail);
    return out;
}

void bench_crypto::tripleDes_data()
{
    QTest::addColumn<bool>("evp");
    QTest::addColumn<bool>("encrypt");
    QTest::newRow("tripleDES_cipher") << false << true;
    QTest::newRow("EVP_des_ede3_ecb encrypt") << true << true;
    QTest::newRow("tripleDES_plain") << false << false;
    QTest::newRow("EVP_des_ede3_ecb decrypt") << true << false;
}

void bench_crypto::tripleDes()
{
    QFETCH(bool, evp);
    QFETCH(bool, encrypt);

    const QByteArray key24 = m_key.toLatin1();
    // Decryption gets whole blocks, as stored ciphertext has.
    const QByteArray input = encrypt ? m_data : tripleDES_cipher(m_key, m_data);
    QByteArray result;
    QBENCHMARK {
        if (evp)
            result = evpTripleDes(key24, input, encrypt);
        else
            result = encrypt ? tripleDES_cipher(m_key, input) : tripleDES_plain(m_key, input);
    }
    QVERIFY(result.size() >= DataSize);
}

void bench_crypto::sha1_data()
{
    QTest::addColumn<bool>("evp");
    QTest::newRow("sha1_cipher") << false;
    QTest::newRow("EVP_Digest(EVP_sha1)") << true;
}

void bench_crypto::sha1()
{
    QFETCH(bool, evp);

    QByteArray text = m_data;
    // data() detaches text from m_data, so the 10 MB copy is made before timing. sha1_cipher gets
    // no length, just this pointer to NUL-terminated bytes.
    char* raw = text.data();
    QByteArray digest;
    QBENCHMARK {
        if (evp) {
            unsigned char md[EVP_MAX_MD_SIZE];
            unsigned int mdLen = 0;
            EVP_Digest(raw, size_t(DataSize), md, &mdLen, EVP_sha1(), nullptr);
            digest = QByteArray(reinterpret_cast<const char*>(md), int(mdLen));
        } else {
            digest = sha1_cipher(raw);
        }
    }
    QCOMPARE(digest.size(), 20);
}

BRENQUIL_TEST_MAIN(bench_crypto)
#include "bench_crypto.moc"

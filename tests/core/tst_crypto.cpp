#include "core/Crypto.h"

#include "TestFixture.h"

using namespace morvu;

// Every expected byte here comes from the openssl command line, not from our
// code. "-des-ede3" is three-key DES-EDE in ECB mode with PKCS#5 padding; -K
// takes the 24 key bytes in hex (K1 K2 K3), -nopad decrypts raw blocks.
class tst_crypto : public QObject
{
    Q_OBJECT

private slots:
    void cipherKnownAnswers_data();
    void cipherKnownAnswers();
    void plainKnownAnswers_data();
    void plainKnownAnswers();
    void roundTripKeepsPadding();
    void keyBytesBeyondTheTwentyFourthDoNotCount();
    void keysOfAnyLength();
    void ecbRepeatsEqualBlocks();
    void sha1KnownAnswers_data();
    void sha1KnownAnswers();
    void sha1StopsAtNulAndRefusesNull();
};

static QString repeated(QChar c, int count)
{
    return QString(count, c);
}

void tst_crypto::cipherKnownAnswers_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QByteArray>("expectedHex");

    const QString abc = QStringLiteral("abc");
    // printf '' | openssl enc -des-ede3 -K 616263000000000000000000000000000000000000000000 | xxd -p
    QTest::newRow("short key, 0 bytes") << abc << QByteArray() << QByteArray("990406540a2e5c5d");
    // printf 'hello' | openssl enc -des-ede3 -K 616263000000000000000000000000000000000000000000 | xxd -p
    QTest::newRow("short key, 5 bytes") << abc << QByteArray("hello") << QByteArray("1d0af43a28f691ba");
    // printf '12345678' | openssl enc -des-ede3 -K 616263000000000000000000000000000000000000000000 | xxd -p
    QTest::newRow("short key, 8 bytes") << abc << QByteArray("12345678")
                                        << QByteArray("ca7366ec42d1fcc3990406540a2e5c5d");
    // printf 'The quick brown fox\x00\x01' | openssl enc -des-ede3 -K 303132333435363738396162636465666768696a6b6c6d6e | xxd -p -c 100
    QTest::newRow("three keys, 21 bytes with NUL")
        << QStringLiteral("0123456789abcdefghijklmn") << QByteArray("The quick brown fox\0\1", 21)
        << QByteArray("56dd7d6df0b931a70cbaeaaa18cb8080c574a9e122bb7c5e");

    // Keys beyond ASCII: UTF-8 cut to as many bytes as the key has code units.
    // "\u00e9" is C3 A9, one unit: only C3 counts.
    // printf 'hello' | openssl enc -des-ede3 -K c30000000000000000000000000000000000000000000000 | xxd -p
    QTest::newRow("e acute") << QString(QChar(0x00e9)) << QByteArray("hello") << QByteArray("d0fe1ee812bb7697");
    // U+1F600 is F0 9F 98 80, two units: F0 9F count.
    // printf 'hello' | openssl enc -des-ede3 -K f09f00000000000000000000000000000000000000000000 | xxd -p
    QTest::newRow("surrogate pair") << QString::fromUcs4(U"\U0001F600") << QByteArray("hello")
                                    << QByteArray("9c57ad7e515174d4");
    // "schl\u00fcssel": 9 units, 10 UTF-8 bytes, the first 9 count.
    // printf 'hello' | openssl enc -des-ede3 -K 7363686cc3bc737365000000000000000000000000000000 | xxd -p
    QTest::newRow("umlaut") << QStringLiteral("schl\u00fcssel") << QByteArray("hello")
                            << QByteArray("d24372a0c8a7163f");
    // 23 'a' then U+1F600 across the 24th unit: the 24th byte is F0.
    // printf 'hello' | openssl enc -des-ede3 -K 6161616161616161616161616161616161616161616161f0 | xxd -p
    QTest::newRow("pair across the 24th unit") << repeated(QLatin1Char('a'), 23) + QString::fromUcs4(U"\U0001F600")
                                               << QByteArray("hello") << QByteArray("139fd6a9dcb81886");
}

void tst_crypto::cipherKnownAnswers()
{
    QFETCH(QString, key);
    QFETCH(QByteArray, data);
    QFETCH(QByteArray, expectedHex);

    const QByteArray cipher = tripleDES_cipher(key, data);
    QCOMPARE(cipher.toHex(), expectedHex);
    QCOMPARE(cipher.size(), data.size() - data.size() % 8 + 8);
}

void tst_crypto::plainKnownAnswers_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QByteArray>("dataHex");
    QTest::addColumn<QByteArray>("expectedHex");

    const QString abc = QStringLiteral("abc");
    // printf '1d0af43a28f691ba' | xxd -r -p | openssl enc -d -des-ede3 -K 616263000000000000000000000000000000000000000000 -nopad | xxd -p
    QTest::newRow("5 bytes, padding kept") << abc << QByteArray("1d0af43a28f691ba") << QByteArray("68656c6c6f030303");
    // printf 'ca7366ec42d1fcc3990406540a2e5c5d' | xxd -r -p | openssl enc -d -des-ede3 -K 616263000000000000000000000000000000000000000000 -nopad | xxd -p
    QTest::newRow("8 bytes, full padding block kept")
        << abc << QByteArray("ca7366ec42d1fcc3990406540a2e5c5d") << QByteArray("31323334353637380808080808080808");
    // A partial block is padded like plaintext and decrypted; its first bytes come back.
    // printf '0123450505050505' | xxd -r -p | openssl enc -d -des-ede3 -K 616263000000000000000000000000000000000000000000 -nopad | xxd -p
    //   gives f3e360be6ba38033
    QTest::newRow("partial block") << abc << QByteArray("012345") << QByteArray("f3e360");
    QTest::newRow("empty") << abc << QByteArray() << QByteArray();
}

void tst_crypto::plainKnownAnswers()
{
    QFETCH(QString, key);
    QFETCH(QByteArray, dataHex);
    QFETCH(QByteArray, expectedHex);

    const QByteArray data = QByteArray::fromHex(dataHex);
    const QByteArray plain = tripleDES_plain(key, data);
    QCOMPARE(plain.toHex(), expectedHex);
    QCOMPARE(plain.size(), data.size());
}

void tst_crypto::roundTripKeepsPadding()
{
    const QString key = QStringLiteral("k\u00e9y with more than twenty-four units");
    for (int n = 0; n <= 17; ++n) {
        QByteArray data(n, Qt::Uninitialized);
        for (int i = 0; i < n; ++i)
            data[i] = char(i * 37);
        const int pad = 8 - n % 8;
        const QByteArray cipher = tripleDES_cipher(key, data);
        QCOMPARE(cipher.size(), n + pad);
        QCOMPARE(tripleDES_plain(key, cipher), data + QByteArray(pad, char(pad)));
    }
}

void tst_crypto::keyBytesBeyondTheTwentyFourthDoNotCount()
{
    const QByteArray data("some stored secret");
    const QString k24 = QStringLiteral("0123456789abcdefghijklmn");
    QCOMPARE(tripleDES_cipher(k24 + QStringLiteral("anything"), data), tripleDES_cipher(k24, data));
    QVERIFY(tripleDES_cipher(QStringLiteral("0123456789abcdefghijklmX"), data) != tripleDES_cipher(k24, data));

    // Short keys are zero-filled: an 8-byte key equals itself plus 16 NULs.
    const QString k8 = QStringLiteral("abcdefgh");
    QCOMPARE(tripleDES_cipher(k8 + QString(16, QChar(0)), data), tripleDES_cipher(k8, data));
    QCOMPARE(tripleDES_cipher(QString(), data), tripleDES_cipher(QString(24, QChar(0)), data));
}

// A key block sized for a fixed length would overflow here; under ASan any
// out-of-bounds write fails the test.
void tst_crypto::keysOfAnyLength()
{
    const QByteArray data("0123456789abcdef!");
    const QChar patterns[] = {QLatin1Char('x'), QChar(0x00e9), QChar(0x4e2d)};
    for (QChar c : patterns) {
        const QByteArray at24 = tripleDES_cipher(repeated(c, 24), data);
        QString key;
        for (int len = 0; len <= 10000; ++len, key.append(c)) {
            const QByteArray cipher = tripleDES_cipher(key, data);
            QCOMPARE(cipher.size(), 24);
            if (len >= 24)
                QCOMPARE(cipher, at24);
            if (len % 97 == 0)
                QCOMPARE(tripleDES_plain(key, cipher).left(data.size()), data);
        }
    }
}

void tst_crypto::ecbRepeatsEqualBlocks()
{
    // printf 'ABCDEFGHABCDEFGH' | openssl enc -des-ede3 -K 303132333435363738396162636465666768696a6b6c6d6e | xxd -p -c 100
    const QByteArray cipher =
        tripleDES_cipher(QStringLiteral("0123456789abcdefghijklmn"), QByteArray("ABCDEFGHABCDEFGH"));
    QCOMPARE(cipher.toHex(), QByteArray("a38112a0676addb3a38112a0676addb3c46c5fe1558764e3"));
    QCOMPARE(cipher.mid(0, 8), cipher.mid(8, 8));
}

void tst_crypto::sha1KnownAnswers_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("digestHex");

    // The FIPS 180 examples, and the digest of the empty message.
    QTest::newRow("abc") << QByteArray("abc") << QByteArray("a9993e364706816aba3e25717850c26c9cd0d89d");
    QTest::newRow("448-bit message") << QByteArray("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq")
                                     << QByteArray("84983e441c3bd26ebaae4aa1f95129e5e54670f1");
    QTest::newRow("a million a") << QByteArray(1000000, 'a') << QByteArray("34aa973cd4c4daa4f61eeb2bdbad27316534016f");
    QTest::newRow("empty") << QByteArray("") << QByteArray("da39a3ee5e6b4b0d3255bfef95601890afd80709");
}

void tst_crypto::sha1KnownAnswers()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, digestHex);

    const QByteArray digest = sha1_cipher(text.data());
    QCOMPARE(digest.size(), 20); // raw bytes, not hexadecimal text
    QCOMPARE(digest.toHex(), digestHex);
}

void tst_crypto::sha1StopsAtNulAndRefusesNull()
{
    QByteArray withNul("abc\0def", 7);
    QCOMPARE(sha1_cipher(withNul.data()).toHex(), QByteArray("a9993e364706816aba3e25717850c26c9cd0d89d"));
    QVERIFY(sha1_cipher(nullptr).isEmpty());
}

BRENQUIL_TEST_MAIN(tst_crypto)
#include "tst_crypto.moc"

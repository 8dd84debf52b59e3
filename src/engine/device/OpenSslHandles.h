#pragma once
#include <openssl/bio.h>
#include <openssl/evp.h>

namespace engine {

// Deleters that let std::unique_ptr own OpenSSL handles.
struct BioDeleter {
    void operator()(BIO* bio) const { BIO_free(bio); }
};
struct KeyDeleter {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct MdDeleter {
    void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
};

}  // namespace engine

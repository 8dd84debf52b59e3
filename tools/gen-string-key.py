#!/usr/bin/env python3
"""Makes the stored-string key pair and enciphers the stored texts.

The private half stays outside the repository (default below $HOME, or --key); only the
public-key blob and the enciphered blocks are written into data/Resources/Config.

    tools/gen-string-key.py                  # reuse or create the key, encipher data/strings/enciphered.json
    tools/gen-string-key.py --key PATH       # another private key file (created when missing)
"""
import argparse
import json
import os
import pathlib
import re
import subprocess
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
DEFAULT_KEY = pathlib.Path.home() / ".local" / "share" / "floating-track-keys" / "string-key.pem"
BLOCK = 128
CHUNK = 100  # plain bytes per block, well below the modulus


def read_key(path):
    text = subprocess.run(["openssl", "rsa", "-in", str(path), "-noout", "-text"], check=True,
                          capture_output=True, text=True).stdout

    def number(label):
        match = re.search(label + r":\s*\n((?:\s+[0-9a-f:]+\n)+)", text)
        return int(re.sub(r"[\s:]", "", match.group(1)), 16)

    exponent = int(re.search(r"publicExponent: (\d+)", text).group(1))
    return number("modulus"), exponent, number("privateExponent")


def public_blob(modulus, exponent):
    header = bytes([0x06, 0x02, 0x00, 0x00]) + (0xA400).to_bytes(4, "little") + b"RSA1"
    header += (BLOCK * 8).to_bytes(4, "little") + exponent.to_bytes(4, "little")
    return header + modulus.to_bytes(BLOCK, "little")


def chunks(text):
    """UTF-8 pieces of at most CHUNK bytes, never splitting a character."""
    piece = b""
    for char in text:
        encoded = char.encode("utf-8")
        if len(piece) + len(encoded) > CHUNK:
            yield piece
            piece = b""
        piece += encoded
    if piece:
        yield piece


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--key", type=pathlib.Path, default=DEFAULT_KEY)
    parser.add_argument("--texts", type=pathlib.Path, default=ROOT / "data" / "strings" / "enciphered.json")
    parser.add_argument("--out", type=pathlib.Path, default=ROOT / "data" / "Resources" / "Config")
    args = parser.parse_args()

    if ROOT in args.key.resolve().parents:
        sys.exit("the private key must live outside the repository")
    if not args.key.exists():
        args.key.parent.mkdir(parents=True, exist_ok=True)
        subprocess.run(["openssl", "genrsa", "-out", str(args.key), "1024"], check=True, capture_output=True)
        os.chmod(args.key, 0o600)
    modulus, exponent, private = read_key(args.key)
    if modulus.bit_length() != BLOCK * 8 or exponent >= 1 << 24:
        sys.exit("expected a 1024-bit key with a public exponent below 2^24")

    args.out.mkdir(parents=True, exist_ok=True)
    (args.out / "StringKey.bytes").write_bytes(public_blob(modulus, exponent))
    blocks_dir = args.out / "Enciphered"
    blocks_dir.mkdir(exist_ok=True)
    for name, text in json.loads(args.texts.read_text(encoding="utf-8")).items():
        data = b"".join(pow(int.from_bytes(piece, "big"), private, modulus).to_bytes(BLOCK, "big")
                        for piece in chunks(text))
        (blocks_dir / (name + ".bytes")).write_bytes(data)
        print(f"{name}: {len(data) // BLOCK} block(s)")


if __name__ == "__main__":
    main()

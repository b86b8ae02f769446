#!/usr/bin/env bash
# Unpacks Debian's PHP library packages into a folder outside the repository (default
# /tmp/orvane-php) for the benchmarks: tcpdf.php there is a ~0.9 MB file of one large class.
# Usage: bench/fetch_real_php.sh [folder]; prints the folder. Needs apt-get (Debian 12).
set -euo pipefail

folder=${1:-/tmp/orvane-php}
packages=(php-tcpdf php-getid3 php-phpseclib3 php-twig php-htmlpurifier php-pear smarty4
  php-symfony-console php-league-commonmark php-guzzlehttp-psr7 php-sabre-vobject php-doctrine-dbal
  php-nikic-fast-route php-monolog libphp-phpmailer libphp-adodb php-font-lib php-dompdf)

mkdir -p "$folder/debs" "$folder/files"
cd "$folder/debs"
for package in "${packages[@]}"; do
  ls "${package}"_*.deb >/dev/null 2>&1 || apt-get download "$package" >/dev/null || echo "not fetched: $package" >&2
done
for deb in *.deb; do dpkg-deb -x "$deb" "$folder/files"; done
echo "$folder"

#!/usr/bin/python3
"""FTP server of the transfer tests, on 127.0.0.1 and a free port.

Serves --raiz to one account (the password comes in the environment variable
SERVIDOR_FTP_CLAVE, never on the command line) and writes the chosen port into the file
--puerto once it listens. Folder listings come in name order, so "the first file listed"
is the same on every run. For the tests of faulty servers:

  --cortar-subida N        the server process dies once an upload has brought N bytes;
  --mlsd CARPETA=ARCHIVO   MLSD of CARPETA answers the bytes of ARCHIVO instead;
  --mlsd-enorme CARPETA=N  MLSD of CARPETA answers N bytes of well-formed lines;
  --negar-carpeta CARPETA=N  CWD into CARPETA is refused after N successful ones;
  --sin-espacio            every upload is refused with 552 (no space);
  --mudo CARPETA           MLSD of CARPETA keeps the server silent for 5 seconds.
"""
import argparse
import logging
import os
import sys
import time

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.filesystems import AbstractedFS
from pyftpdlib.handlers import DTPHandler, FTPHandler
from pyftpdlib.servers import FTPServer


class CarpetasOrdenadas(AbstractedFS):
    def listdir(self, path):
        return sorted(super().listdir(path))


class Enorme:
    """A producer of `total` bytes of MLSD lines, made as they are sent."""

    def __init__(self, total):
        self.restante = total
        self.numero = 0

    def more(self):
        if self.restante <= 0:
            return b""
        bloque = []
        largo = 0
        while largo < 65536 and largo < self.restante:
            linea = ("type=file;size=1;modify=20030615143200; X%08d.ZIP\r\n" % self.numero).encode()
            self.numero += 1
            bloque.append(linea)
            largo += len(linea)
        self.restante -= largo
        return b"".join(bloque)


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--raiz", required=True)
    p.add_argument("--usuario", required=True)
    p.add_argument("--puerto", required=True)
    p.add_argument("--cortar-subida", type=int, default=0)
    p.add_argument("--mlsd", action="append", default=[])
    p.add_argument("--mlsd-enorme", action="append", default=[])
    p.add_argument("--negar-carpeta", default="")
    p.add_argument("--sin-espacio", action="store_true")
    p.add_argument("--mudo", default="")
    a = p.parse_args()

    negada, _, permitidas = a.negar_carpeta.partition("=")
    cambios = {"restantes": int(permitidas or 0)}

    falsos = dict(x.split("=", 1) for x in a.mlsd)
    enormes = {k: int(v) for k, v in (x.split("=", 1) for x in a.mlsd_enorme)}
    cortar = a.cortar_subida

    class Datos(DTPHandler):
        def handle_read(self):
            super().handle_read()
            if cortar and self.tot_bytes_received >= cortar:
                os._exit(3)

        handle_read_event = handle_read

    class Manejador(FTPHandler):
        def ftp_STOR(self, file, mode="w"):
            if a.sin_espacio:
                self.respond("552 No queda espacio en el disco.")
                return None
            return super().ftp_STOR(file, mode)

        def ftp_MLSD(self, path):
            virtual = self.fs.fs2ftp(path)
            if virtual == a.mudo:
                time.sleep(5)
            if virtual in falsos:
                with open(falsos[virtual], "rb") as f:
                    self.push_dtp_data(f.read(), isproducer=False, cmd="MLSD")
                return path
            if virtual in enormes:
                self.push_dtp_data(Enorme(enormes[virtual]), isproducer=True, cmd="MLSD")
                return path
            return super().ftp_MLSD(path)

        def ftp_CWD(self, path):
            if negada and self.fs.fs2ftp(path) == negada:
                if cambios["restantes"] <= 0:
                    self.respond("550 No se puede entrar.")
                    return None
                cambios["restantes"] -= 1
            return super().ftp_CWD(path)

    autorizador = DummyAuthorizer()
    autorizador.add_user(a.usuario, os.environ.get("SERVIDOR_FTP_CLAVE", ""), a.raiz, perm="elradfmwMT")
    Manejador.authorizer = autorizador
    Manejador.abstracted_fs = CarpetasOrdenadas
    Manejador.dtp_handler = Datos
    Manejador.use_gmt_times = True
    Manejador.passive_ports = None
    logging.basicConfig(level=logging.ERROR)

    servidor = FTPServer(("127.0.0.1", 0), Manejador)
    temporal = a.puerto + ".tmp"
    with open(temporal, "w") as f:
        f.write(str(servidor.address[1]))
    os.rename(temporal, a.puerto)
    servidor.serve_forever(handle_exit=True)


if __name__ == "__main__":
    sys.exit(main())

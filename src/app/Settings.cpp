namespace App {}

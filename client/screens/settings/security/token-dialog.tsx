import { Check, Copy, TriangleAlert } from 'lucide-react';
import { useCopyToClipboard } from '../../../core/hooks';
import {
  Button,
  Dialog,
  DialogBody,
  DialogContent,
  DialogDescription,
  DialogFooter,
  DialogHeader,
  DialogTitle,
} from '../../../kit';

export interface NewToken {
  readonly name: string;
  readonly token: string;
}

/** The one showing of a new key. Closing it drops the token: nothing else holds it. */
export function TokenDialog({ shown, onDone }: { shown: NewToken | null; onDone: () => void }) {
  const { copied, copy } = useCopyToClipboard();
  const keep = (event: Event) => event.preventDefault();
  return (
    <Dialog open={shown !== null}>
      <DialogContent
        size="md"
        showClose={false}
        // Dismissing by accident would lose the only copy of the key.
        onEscapeKeyDown={keep}
        onInteractOutside={keep}
      >
        <DialogHeader>
          <DialogTitle>Copy your API key now</DialogTitle>
          <DialogDescription>Key “{shown?.name}” has been created.</DialogDescription>
        </DialogHeader>
        <DialogBody className="flex flex-col gap-3">
          <p className="flex items-start gap-2 rounded-md border border-warning/30 bg-warning-subtle px-3 py-2 text-sm text-fg-2">
            <TriangleAlert aria-hidden className="mt-0.5 size-3.5 shrink-0 text-warning" />
            This is the only time the full key is displayed. Vantor Tarnhold stores the prefix and a
            hash — if you lose it, revoke the key and create a new one.
          </p>
          <div className="flex items-center gap-2 rounded-md border border-line bg-surface-2 px-3 py-2">
            <code
              aria-label="New API key"
              className="min-w-0 flex-1 font-mono text-sm break-all text-fg select-all"
            >
              {shown?.token}
            </code>
            <Button
              size="sm"
              leftIcon={copied ? <Check className="size-3.5" /> : <Copy className="size-3.5" />}
              onClick={() => shown && void copy(shown.token)}
            >
              {copied ? 'Copied' : 'Copy'}
            </Button>
          </div>
        </DialogBody>
        <DialogFooter>
          <Button variant="primary" onClick={onDone}>
            I have stored it safely
          </Button>
        </DialogFooter>
      </DialogContent>
    </Dialog>
  );
}

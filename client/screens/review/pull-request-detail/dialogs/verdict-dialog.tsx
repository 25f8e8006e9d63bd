import { TriangleAlert } from 'lucide-react';
import { useState } from 'react';
import type { PullRequest } from '@vantor/contract';
import {
  Button,
  Dialog,
  DialogBody,
  DialogContent,
  DialogDescription,
  DialogFooter,
  DialogHeader,
  DialogTitle,
  Label,
  Textarea,
} from '../../../../kit';
import { useSubmitReview } from '../api/use-review-mutations';
import { VERDICT_TEXT, verdictBlockReason, type Verdict } from '../review-verdicts';
import { useViewerIsAuthor } from '../viewer';

export interface VerdictDialogProps {
  pullRequest: PullRequest;
  /** Null while closed. */
  verdict: Verdict | null;
  onClose: () => void;
}

/** Submits one verdict with its summary, from the header's menu. */
export function VerdictDialog({ pullRequest, verdict, onClose }: VerdictDialogProps) {
  return (
    <Dialog open={verdict !== null} onOpenChange={(open) => !open && onClose()}>
      {verdict !== null && (
        <VerdictForm pullRequest={pullRequest} verdict={verdict} onClose={onClose} />
      )}
    </Dialog>
  );
}

function VerdictForm({
  pullRequest,
  verdict,
  onClose,
}: {
  pullRequest: PullRequest;
  verdict: Verdict;
  onClose: () => void;
}) {
  const [text, setText] = useState('');
  const submit = useSubmitReview(pullRequest.id);
  const viewerIsAuthor = useViewerIsAuthor(pullRequest);
  const reason = verdictBlockReason(verdict, text, { viewerIsAuthor });
  const { label, description } = VERDICT_TEXT[verdict];

  return (
    <DialogContent size="md">
      <DialogHeader>
        <DialogTitle>
          {label} #{pullRequest.number}
        </DialogTitle>
        <DialogDescription>{description}</DialogDescription>
      </DialogHeader>
      <form
        className="contents"
        onSubmit={(event) => {
          event.preventDefault();
          if (reason !== null || submit.isPending) return;
          submit.mutate({ verdict, body: text }, { onSuccess: onClose });
        }}
      >
        <DialogBody className="flex flex-col gap-1.5">
          <Label htmlFor="verdict-summary">Review summary</Label>
          <Textarea
            id="verdict-summary"
            rows={6}
            autoFocus
            placeholder="Markdown is supported."
            value={text}
            onChange={(event) => setText(event.target.value)}
          />
          {reason !== null && (
            <p className="flex items-center gap-1.5 text-sm text-warning">
              <TriangleAlert aria-hidden className="size-3.5 shrink-0" />
              {reason}
            </p>
          )}
        </DialogBody>
        <DialogFooter>
          <Button onClick={onClose}>Cancel</Button>
          <Button
            type="submit"
            variant={verdict === 'changes_requested' ? 'danger' : 'primary'}
            disabled={reason !== null}
            loading={submit.isPending}
          >
            {label}
          </Button>
        </DialogFooter>
      </form>
    </DialogContent>
  );
}

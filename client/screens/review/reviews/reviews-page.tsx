import { Construction } from 'lucide-react';
import { EmptyState, PageHeader } from '../../../shell/components';

/** Stands in for the review queue until it is built. */
export function ReviewsPage() {
  return (
    <div className="flex flex-col gap-4">
      <PageHeader title="Reviews" />
      <EmptyState
        icon={<Construction />}
        title="Coming soon"
        description="It will list the pull requests that wait for your review."
      />
    </div>
  );
}
